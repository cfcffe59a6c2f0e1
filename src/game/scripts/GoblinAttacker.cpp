/*
 * Gives the basic attacker a short diagonal walk after a knock-back. FSM_I_changeY draws its
 * length and sideways speed, and FSM_U_changeY moves until the time is up or the wall is reached.
 */
#include "game/scripts/GoblinAttacker.h"

#include "brenvale/BrenApp.h"
#include "brenvale/scripts/StateHandlers.h"
#include "brenvale/utils/Random.h"
#include "game/App.h"
#include "game/scripts/SidewaysMove.h"
#include "platform/reflect/ClassBuilder.h"

namespace game::scripts {

using brenvale::BrenApp;

const platform::reflect::ClassInfo& GoblinAttacker::staticClass() {
    static const platform::reflect::ClassInfo info = [] {
        platform::reflect::ClassBuilder<GoblinAttacker> b("scripts::GoblinAttacker");
        b.base<BasicAttacker>();
        BV_STATE(b, changeY);
        return b.build();
    }();
    return info;
}

void GoblinAttacker::FSM_U_damageOut() {
    if (!animationIsIdle()) return;
    setState(facingRight() ? "returnEmpty" : "changeY");
}

void GoblinAttacker::FSM_I_changeY() {
    animate("walk", true, animMoveSpeed);
    // Between a quarter and half a second: a draw of 0.5 gives 0.375 s.
    laneTime_ = 0.25 + 0.25 * brenvale::utils::Random::next();
    laneSpeed_ = sidewaysSpeed(grabPoint().y, laneTime_, kLaneSpeed * moveSpeed);
}

void GoblinAttacker::FSM_U_changeY() {
    const double dt = BrenApp::timeStep;
    moveBy(-moveSpeed * dt, laneSpeed_ * dt);
    laneTime_ -= dt;
    // Returning here keeps the wall test below from replacing the walk state just set.
    if (laneTime_ < 0) return setState("walk");
    if (x() < App::current().tables().field.wallX) setState("checkWall");
}

}  // namespace game::scripts
