#pragma once

#include "game/scripts/btn/DefaultBtnScript.h"

namespace game::scripts::btn {

// Opens the title's progress-reset dialog.
class ShowResetOptionsBtnScript : public DefaultBtnScript {
    BV_REFLECT(ShowResetOptionsBtnScript)
public:
    void downCallback() override;
};

}  // namespace game::scripts::btn
