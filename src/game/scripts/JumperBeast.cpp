/*
 * Replaces the attacker's entrance and its exits on the right with a jump: a one-step teleport
 * state places it in the landing strip and hands over to the inherited walk. Both return states
 * lead back to that teleport through jumpBackIn, so the same entity keeps making trips.
 */
#include "game/scripts/JumperBeast.h"

#include "brenvale/BrenApp.h"
#include "brenvale/scripts/StateHandlers.h"
#include "brenvale/utils/Random.h"
#include "game/App.h"
#include "game/scripts/BodyPlacement.h"
#include "platform/reflect/ClassBuilder.h"

namespace game::scripts {

using brenvale::BrenApp;
using brenvale::utils::Random;

const platform::reflect::ClassInfo& JumperBeast::staticClass() {
    static const platform::reflect::ClassInfo info = [] {
        platform::reflect::ClassBuilder<JumperBeast> b("scripts::JumperBeast");
        b.base<BasicAttacker>();
        BV_STATE(b, teleport);
        return b.build();
    }();
    return info;
}

void JumperBeast::init(const EntityPtr& joined) {
    BasicAttacker::init(joined);
    setState("teleport");
}

void JumperBeast::FSM_U_teleport() {
    const FieldParams& field = App::current().tables().field;
    // With both draws at 0.5, x is 300 + 100 * 0.5 = 350 and y lies halfway down fieldSpawnArea,
    // measured from fieldTop.
    const double toY = field.fieldTop + Random::next() * field.fieldSpawnArea;
    const double toX = kLandLeft + kLandWidth * Random::next();
    if (entity) placeBody(*entity, toX, toY);
    addSFX("teleport", toX, toY);
    playSound(entity, "teleporter_down");
    setState("walk");
}

// Delivery comes first, while the trip just made still counts; the facing is reset before the next
// walk to the left.
void JumperBeast::jumpBackIn() {
    deliverGardenObject();
    face(false);
    setState("teleport");
}

void JumperBeast::FSM_U_return() {
    moveBy(returnSpeed * BrenApp::timeStep, 0);
    if (outOnTheRight()) jumpBackIn();
}

// Differs from the loaded return only in its speed: moveSpeed here, returnSpeed there.
void JumperBeast::FSM_U_returnEmpty() {
    moveBy(moveSpeed * BrenApp::timeStep, 0);
    if (outOnTheRight()) jumpBackIn();
}

}  // namespace game::scripts
