#pragma once

#include <memory>
#include <vector>

#include "game/scripts/Partner.h"

namespace game::scripts {

// The hedgehog: rolls in from the left in a zig-zag sweep that stuns every attacker it passes and
// catches the vegetables around it, turns back at its reach, throws what it caught back to the
// plots, last caught first, and rolls out.
class Sonic : public Partner {
    BV_REFLECT(Sonic)
public:
    static constexpr double kSpeed = 600;      // px/s on each axis
    static constexpr double kReach = 150;      // half the side of the square it sweeps
    static constexpr double kTurnBackX = 250;  // the sweep ends left of it on the way back
    static constexpr double kZigZag = 50;      // above and below the target's height
    static constexpr double kFirstThrow = 0.1;
    static constexpr double kThrowEvery = 0.4;

    Sonic() { enableStateMachine(); }

    // From the row of the partner's level: the x at which the sweep turns back.
    double area = 400;

    const char* partnerName() const override { return "sonic"; }
    const std::vector<EntityPtr>& captured() const { return captured_; }

    void init(const EntityPtr& joined) override;

    void FSM_I_roll();
    void FSM_U_roll();
    void FSM_I_returnObjects();
    void FSM_U_returnObjects();
    void FSM_I_return();
    void FSM_U_return();

private:
    // Stuns the attackers in the square and catches the vegetables in it.
    void sweep();
    // The caught vegetables are pulled towards the hedgehog.
    void pull();

    std::vector<EntityPtr> captured_;
    brenvale::objects::Point direction_;
    double turnX_ = 0;
    double turnY_ = 0;
    double throwTimer_ = 0;
};

}  // namespace game::scripts
