#pragma once

#include "game/scripts/btn/DefaultBtnScript.h"

namespace game::scripts::btn {

// Confirms the progress reset: both saves start afresh and the title fades out and in again.
class ResetGameSavesBtnScript : public DefaultBtnScript {
    BV_REFLECT(ResetGameSavesBtnScript)
public:
    void downCallback() override;
};

}  // namespace game::scripts::btn
