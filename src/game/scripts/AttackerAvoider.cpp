/*
 * Adds vertical motion to the basic attacker: a zig-zag in the two walking states and a sideways
 * throw in the damage state. The zig-zag and the throw share sideSpeed_, which is set anew on
 * entering each of these states.
 */
#include "game/scripts/AttackerAvoider.h"

#include "brenvale/BrenApp.h"
#include "brenvale/utils/Random.h"
#include "game/scripts/SidewaysMove.h"
#include "platform/reflect/ClassBuilder.h"

namespace game::scripts {

using brenvale::BrenApp;

const platform::reflect::ClassInfo& AttackerAvoider::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<AttackerAvoider>("scripts::AttackerAvoider")
            .base<BasicAttacker>()
            .build();
    return info;
}

void AttackerAvoider::startZigZag() {
    // A draw of 0.5 gives a half period of 0.45 seconds.
    sideTime_ = 0.3 + 0.3 * brenvale::utils::Random::next();
    halfPeriod_ = sideTime_;
    sideSpeed_ = sidewaysSpeed(grabPoint().y, sideTime_, kZigZagSpeed * moveSpeed);
}

void AttackerAvoider::zigZag() {
    moveBy(0, sideSpeed_ * BrenApp::timeStep);
    sideTime_ -= BrenApp::timeStep;
    if (sideTime_ >= 0) return;
    // The timer restarts from the full half period, so the small overshoot of the last tick is not
    // carried over.
    sideTime_ = halfPeriod_;
    sideSpeed_ = -sideSpeed_;
}

void AttackerAvoider::FSM_I_walk() {
    BasicAttacker::FSM_I_walk();
    startZigZag();
}

void AttackerAvoider::FSM_U_walk() {
    // The side step comes first, because the base update may change the state.
    zigZag();
    BasicAttacker::FSM_U_walk();
}

void AttackerAvoider::FSM_I_returnEmpty() {
    BasicAttacker::FSM_I_returnEmpty();
    startZigZag();
}

void AttackerAvoider::FSM_U_returnEmpty() {
    zigZag();
    BasicAttacker::FSM_U_returnEmpty();
}

void AttackerAvoider::FSM_I_damage() {
    BasicAttacker::FSM_I_damage();
    // Planned over damagedTime, which is also how long the base class keeps the damage state
    // running.
    sideSpeed_ = sidewaysSpeed(grabPoint().y, damagedTime, kThrowSpeed * moveSpeed);
}

void AttackerAvoider::FSM_U_damage() {
    // Facing right turns the throw around as it turns the knock-back; the set-up tested the
    // unturned move only.
    const double s = facingRight() ? -1 : 1;
    moveBy(0, sideSpeed_ * BrenApp::timeStep * s);
    BasicAttacker::FSM_U_damage();
}

}  // namespace game::scripts
