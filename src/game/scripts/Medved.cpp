/*
 * Takes the partner through three states in order: walkIn up to the stop line, attack while the
 * roar lasts, then the inherited walkOut, which removes it. Only the reach of the roar depends on
 * the level; its duration and lower edge are constants.
 */
#include "game/scripts/Medved.h"

#include "brenvale/BrenApp.h"
#include "brenvale/scripts/StateHandlers.h"
#include "game/App.h"
#include "game/scripts/AttackerOperations.h"
#include "platform/reflect/ClassBuilder.h"

namespace game::scripts {

using brenvale::BrenApp;

const platform::reflect::ClassInfo& Medved::staticClass() {
    static const platform::reflect::ClassInfo info = [] {
        platform::reflect::ClassBuilder<Medved> b("scripts::Medved");
        b.base<Partner>().field("area", &Medved::area);
        BV_STATE(b, walkIn);
        BV_STATE(b, attack);
        BV_STATE(b, walkOut);
        return b.build();
    }();
    return info;
}

void Medved::init(const EntityPtr& joined) {
    Partner::init(joined);
    // A level without a row leaves the default area of 325.
    if (const PartnerRow* row = App::current().tables().medved.at(level())) area = row->area;
    setState("walkIn");
}

void Medved::FSM_I_walkIn() {
    // Only the height of the target is used, since the stop line fixes how far it walks.
    enterFromLeft(target.y);
}

void Medved::FSM_U_walkIn() {
    if (walkedIn(kStopX)) setState("attack");
}

void Medved::FSM_I_attack() {
    roarTimer_ = kRoarTime;
    animate("attack", true);
    playSound(entity, "roar");
}

void Medved::FSM_U_attack() {
    roarTimer_ -= BrenApp::timeStep;
    // Tested before the sweep, so the step in which the time runs out scares nobody.
    if (roarTimer_ < 0) return setState("walkOut");
    // Those that walk into the roar while it lasts flee too.
    AttackerOperations::forEachIn(0, 0, area, kRoarBottom,
                                  [](const EntityPtr&, AttackerOperations& attacker) {
                                      // An attacker that stays in reach gets both calls again at
                                      // each step of the roar.
                                      attacker.loseGardenObject(true);
                                      attacker.flee();
                                  });
}

}  // namespace game::scripts
