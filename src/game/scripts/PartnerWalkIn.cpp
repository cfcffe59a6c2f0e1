/*
 * Moves a figure through three states. It walks left from the start point until it passes the
 * greeting point, then holds its greeting. Nothing in these handlers ends the greeting: the walk
 * out begins when changeState is called with "walkOut", and it ends by killing the entity.
 */
#include "game/scripts/PartnerWalkIn.h"

#include "brenvale/BrenApp.h"
#include "brenvale/components/Transform.h"
#include "brenvale/scripts/StateHandlers.h"
#include "platform/reflect/ClassBuilder.h"

namespace game::scripts {

using brenvale::BrenApp;

const platform::reflect::ClassInfo& PartnerWalkIn::staticClass() {
    static const platform::reflect::ClassInfo info = [] {
        platform::reflect::ClassBuilder<PartnerWalkIn> b("scripts::PartnerWalkIn");
        b.base<brenvale::scripts::MonoBehaviour>();
        BV_STATE(b, walkIn);
        BV_STATE(b, greet);
        BV_STATE(b, walkOut);
        return b.build();
    }();
    return info;
}

void PartnerWalkIn::init(const EntityPtr& joined) {
    MonoBehaviour::init(joined);
    setState("walkIn");
}

void PartnerWalkIn::FSM_I_walkIn() {
    if (transform) {
        transform->x = kStartX;
        transform->y = kStartY;
        transform->mirror = true;
    }
    animate("walk", true);
}

void PartnerWalkIn::FSM_U_walkIn() {
    if (!transform) return;
    // Scaled by the time step, the 500 px from 900 to 400 take about 1.25 seconds at any frame
    // rate.
    transform->x -= kWalkInSpeed * BrenApp::timeStep;
    if (transform->x < kGreetX) setState("greet");
}

void PartnerWalkIn::FSM_I_greet() {
    // Played once, it stays on its last frame.
    animate("greet");
}

void PartnerWalkIn::FSM_I_walkOut() {
    animate("walk", true);
}

void PartnerWalkIn::FSM_U_walkOut() {
    if (!transform) return;
    transform->x -= kWalkOutSpeedX * BrenApp::timeStep;
    transform->y += kWalkOutSpeedY * BrenApp::timeStep;
    // From y 350 at 350 px/s this is reached after about one second.
    if (transform->y > kGoneY) kill();
}

}  // namespace game::scripts
