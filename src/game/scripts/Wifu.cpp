/*
 * Runs a partner's visit as a chain of states: walk in, prepare, throw, walk out. Reaching the
 * stop position and the change of animation label move the chain on. The level's table row, read
 * once in init, sets how many grenades fly and with what area and damage.
 */
#include "game/scripts/Wifu.h"

#include "brenvale/BrenApp.h"
#include "brenvale/components/Transform.h"
#include "brenvale/scripts/StateHandlers.h"
#include "brenvale/utils/PrefabManager.h"
#include "brenvale/utils/Random.h"
#include "game/App.h"
#include "game/scripts/Grenade.h"
#include "platform/reflect/ClassBuilder.h"

namespace game::scripts {

using brenvale::utils::Random;

const platform::reflect::ClassInfo& Wifu::staticClass() {
    static const platform::reflect::ClassInfo info = [] {
        platform::reflect::ClassBuilder<Wifu> b("scripts::Wifu");
        b.base<Partner>()
            .field("grenades", &Wifu::grenades)
            .field("area", &Wifu::area)
            .field("damage", &Wifu::damage);
        BV_STATE(b, walkIn);
        BV_STATE(b, preShoot);
        BV_STATE(b, shoot);
        BV_STATE(b, walkOut);
        return b.build();
    }();
    return info;
}

void Wifu::init(const EntityPtr& joined) {
    Partner::init(joined);
    // Without a row for the level, the fields keep the values they already hold.
    if (const WifuRow* row = App::current().tables().wifu.at(level())) {
        grenades = row->grenades;
        area = row->area;
        damage = row->damage;
    }
    setState("walkIn");
}

void Wifu::endAnimHandler(const EntityPtr&, const std::string& label) {
    walkAfter(label);
}

void Wifu::FSM_I_walkIn() {
    enterFromLeft(kStandY);
}

void Wifu::FSM_U_walkIn() {
    if (walkedIn(kStopX)) setState("preShoot");
}

void Wifu::FSM_I_shoot() {
    animate("shoot");
    playSound(entity, "throw_2");
    // Each throw moves the target on and takes it as it then stands.
    if (grenades == 1) {
        target.x += 50 * Random::next();
        throwGrenade();
    } else if (grenades == 2) {
        // The shifts build on each other: from y 300 the two throws aim at 200 and 400, that is
        // 100 to either side. The second x shift goes back by a fresh draw, so it seldom cancels
        // the first exactly.
        target.y -= 100;
        target.x += 50 * Random::next();
        throwGrenade();
        target.y += 200;
        target.x -= 50 * Random::next();
        throwGrenade();
    } else if (grenades >= 3) {
        // From y 300 the three throws aim at 150, 300 and 450. A count above three still throws
        // three.
        target.y -= 150;
        target.x += 50 * Random::next();
        throwGrenade();
        target.y += 150;
        target.x -= 50 * Random::next();
        throwGrenade();
        target.y += 150;
        target.x += 50 * Random::next();
        throwGrenade();
    }
}

void Wifu::FSM_U_shoot() {
    // The throw is not timed here; the state lasts until the animation's label has become "walk".
    if (label() == "walk") setState("walkOut");
}

void Wifu::throwGrenade() {
    const EntityPtr grenade = prefabManager->getFromPool("bullet_grenade");
    // With no grenade to be had, only this throw is lost: the target has already moved, so the
    // next throw keeps its own place.
    if (!grenade) return;
    if (const auto t = grenade->get<brenvale::components::Transform>()) {
        t->x = x() + 60;
        t->y = y() - 30;
    }
    engine->addEntity(grenade);
    if (Grenade* const script = Grenade::of(*grenade)) script->launch(target, kThrowSpeed, area, damage);
}

}  // namespace game::scripts
