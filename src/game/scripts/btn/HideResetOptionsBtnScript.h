#pragma once

#include "game/scripts/btn/DefaultBtnScript.h"

namespace game::scripts::btn {

// Closes the title's progress-reset dialog.
class HideResetOptionsBtnScript : public DefaultBtnScript {
    BV_REFLECT(HideResetOptionsBtnScript)
public:
    void downCallback() override;
};

}  // namespace game::scripts::btn
