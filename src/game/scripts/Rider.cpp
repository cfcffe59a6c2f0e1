#include "game/scripts/Rider.h"

#include "brenvale/BrenApp.h"
#include "brenvale/scripts/StateHandlers.h"
#include "game/components/Health.h"
#include "game/scripts/DamageSource.h"
#include "game/scripts/StrongHit.h"
#include "platform/reflect/ClassBuilder.h"

namespace game::scripts {

using brenvale::BrenApp;

const platform::reflect::ClassInfo& Rider::staticClass() {
    static const platform::reflect::ClassInfo info = [] {
        platform::reflect::ClassBuilder<Rider> b("scripts::Rider");
        b.base<BasicAttacker>();
        BV_STATE(b, ko);
        return b.build();
    }();
    return info;
}

void Rider::bulletCollision(const EntityPtr& hitter) {
    if (in("dead") || in("flee") || !hitter || !entity) return;
    if (facingRight()) {
        const DamageSource* const source = DamageSource::of(*hitter);
        const auto health = entity->get<components::Health>();
        if (source && health) health->changeHealthSignal.dispatch(entity, 2 * source->hitDamage());
        return;
    }
    BasicAttacker::bulletCollision(hitter);
    // Whatever the hit has just made of it: a strong hit from the front knocks it out, even one
    // that has sent it dying, which leaves it down with the health it has left.
    if (isStrongHit(*hitter)) setState("ko");
}

void Rider::healthIsChangedHandler(const EntityPtr&, double amount) {
    if (diesOf(amount)) return;
    if (in("flee") || in("stunned") || in("ko") || !facingRight()) return hitSound();
    setState(in("return") || in("damageOnReturn") ? "damageOnReturn" : "damage");
}

void Rider::FSM_I_ko() {
    animate("ko", false);
    damagedTimer = kKnockOutTime;
}

void Rider::FSM_U_ko() {
    damagedTimer -= BrenApp::timeStep;
    if (damagedTimer >= 0) {
        if (animationIsIdle()) animate("down", true);
        return;
    }
    if (label() == "down") animate("up", false);
    if (animationIsIdle()) setState(carried() ? "return" : "walk");
}

}  // namespace game::scripts
