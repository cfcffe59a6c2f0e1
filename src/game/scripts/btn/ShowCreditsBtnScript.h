#pragma once

#include "game/scripts/btn/DefaultBtnScript.h"

namespace game::scripts::btn {

// Shows the credits picture for 4 s: it grows in, stays 3 s and shrinks away. One at a time.
class ShowCreditsBtnScript : public DefaultBtnScript {
    BV_REFLECT(ShowCreditsBtnScript)
public:
    static constexpr const char* kPrefab = "ui_credits";

    void downCallback() override;
};

}  // namespace game::scripts::btn
