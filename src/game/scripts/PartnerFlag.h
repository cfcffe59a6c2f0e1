#pragma once

#include <string>

#include "game/scripts/Weapon.h"

namespace game::scripts {

// The invisible launcher of one owned partner, held by the player beside its guns: fired, it sends
// the partner onto the field and reloads, showing the reload on the partner's button.
class PartnerFlag : public Weapon {
    BV_REFLECT(PartnerFlag)
public:
    // Where every partner is aimed, as a share of the field's height.
    static constexpr double kTargetX = 650;
    static constexpr double kTargetHeight = 0.5;
    // The retry when the buttons do not exist yet.
    static constexpr double kButtonRetry = 0.1;

    PartnerFlag() { enableStateMachine(); }

    std::string id;           // the partner's name
    double reload_time = 45;  // seconds; from the partner's row when it is owned

    double reload_timer() const { return reload_timer_; }

    // Launches the partner when ready; no recoil.
    void fire(const FireCallback& callback) override;

    void init(const EntityPtr& joined) override;
    void destruct() override;

    void FSM_I_idle();
    void FSM_I_shoot();
    void FSM_U_shoot();

private:
    // Tells the partner's button; false when the buttons do not exist yet.
    bool showOnButton(double fraction);

    double reload_timer_ = 0;
};

}  // namespace game::scripts
