#pragma once

#include "game/scripts/btn/DefaultBtnScript.h"

namespace game::scripts::btn {

// A button that saves the progress in memory.
class SaveStatsBtnScript : public DefaultBtnScript {
    BV_REFLECT(SaveStatsBtnScript)
public:
    void downCallback() override;
};

}  // namespace game::scripts::btn
