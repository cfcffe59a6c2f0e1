#pragma once

#include <cstdint>

#include "game/scripts/Partner.h"

namespace game::scripts {

// The fox: walks in from the left and fires a machine-gun burst while it backs off, leaving the
// field with its last shot.
class Fox : public Partner {
    BV_REFLECT(Fox)
public:
    static constexpr double kStopX = 50;
    static constexpr double kShotDelay = 0.15;

    Fox() { enableStateMachine(); }

    // From the row of the partner's level.
    int32_t bullets = 20;
    double area = 50;  // the spread of the shots, degrees
    double damage = 3;

    const char* partnerName() const override { return "fox"; }
    int32_t shotsLeft() const { return shotsLeft_; }

    void init(const EntityPtr& joined) override;
    void endAnimHandler(const EntityPtr& own, const std::string& label) override;

    void FSM_I_walkIn();
    void FSM_U_walkIn();
    void FSM_I_shoot();
    void FSM_U_shoot();

private:
    int32_t shotsLeft_ = 0;
    double timer_ = 0;
    double backSpeed_ = 0;
};

}  // namespace game::scripts
