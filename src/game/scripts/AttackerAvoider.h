#pragma once

#include "game/scripts/BasicAttacker.h"

namespace game::scripts {

// The snake: zig-zags with a constant period while it walks in and while it returns empty, and
// its knock-back also throws it sideways.
class AttackerAvoider : public BasicAttacker {
    BV_REFLECT(AttackerAvoider)
public:
    // The zig-zag and the sideways throw, in times the walking speed.
    static constexpr double kZigZagSpeed = 3;
    static constexpr double kThrowSpeed = 6;

    // Half the period of the zig-zag now running.
    double halfPeriod() const { return halfPeriod_; }

    void FSM_I_walk() override;
    void FSM_U_walk() override;
    void FSM_I_returnEmpty() override;
    void FSM_U_returnEmpty() override;
    void FSM_I_damage() override;
    void FSM_U_damage() override;

private:
    // A new zig-zag with a random half period.
    void startZigZag();
    // One tick of the zig-zag: the vertical step, turned every half period.
    void zigZag();

    double sideSpeed_ = 0;
    double sideTime_ = 0;
    double halfPeriod_ = 0;
};

}  // namespace game::scripts
