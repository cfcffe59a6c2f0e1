/*
 * Adds a shield state to the basic attacker. After a knock-back animation, raiseShield stores the
 * way to go and enters the state, and FSM_U_shield chooses the next one when the timer runs out.
 * bulletCollision filters hits by state before the base class sees them.
 */
#include "game/scripts/DeathKnight.h"

#include "brenvale/BrenApp.h"
#include "brenvale/scripts/StateHandlers.h"
#include "brenvale/utils/Random.h"
#include "game/scripts/StrongHit.h"
#include "platform/reflect/ClassBuilder.h"

namespace game::scripts {

using brenvale::BrenApp;
using brenvale::utils::Random;

const platform::reflect::ClassInfo& DeathKnight::staticClass() {
    static const platform::reflect::ClassInfo info = [] {
        platform::reflect::ClassBuilder<DeathKnight> b("scripts::DeathKnight");
        b.base<BasicAttacker>();
        BV_STATE(b, shield);
        return b.build();
    }();
    return info;
}

void DeathKnight::bulletCollision(const EntityPtr& hitter) {
    if (in("dead") || in("flee") || !hitter) return;
    if (!in("shield")) return BasicAttacker::bulletCollision(hitter);
    // Replaces the time left and does not add to it: at a draw of 0.5 it becomes 3 s, even if 5 s
    // remained.
    shieldTimer_ = 2 + 2 * Random::next();
    if (isStrongHit(*hitter)) BasicAttacker::bulletCollision(hitter);
}

void DeathKnight::raiseShield(int direction) {
    direction_ = direction;
    setState("shield");
}

void DeathKnight::FSM_U_damageOut() {
    if (animationIsIdle()) raiseShield(facingRight() ? 1 : -1);
}

void DeathKnight::FSM_U_damageOnReturnOut() {
    if (animationIsIdle()) raiseShield(1);
}

void DeathKnight::FSM_I_shield() {
    face(false);
    animate("shield", false, 0.033);
    shieldTimer_ = 3 + 3 * Random::next();
}

void DeathKnight::FSM_U_shield() {
    shieldTimer_ -= BrenApp::timeStep;
    if (shieldTimer_ >= 0) return;
    // A carried vegetable comes first, whatever direction_ says.
    if (carried()) return setState("return");
    if (direction_ > 0) return setState("returnEmpty");
    setState("walk");
}

}  // namespace game::scripts
