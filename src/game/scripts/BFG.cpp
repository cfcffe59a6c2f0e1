/*
 * Fires a ray that hits everything in its strip at the moment the shoot state is entered. A shot
 * goes from fire to FSM_I_shoot, which shows the ray, deals the damage and starts the reload
 * timer; FSM_U_shoot then counts down to idle, where the next shot is accepted.
 */
#include "game/scripts/BFG.h"

#include "brenvale/BrenApp.h"
#include "brenvale/components/Animation.h"
#include "brenvale/components/Transform.h"
#include "brenvale/scripts/StateHandlers.h"
#include "brenvale/utils/PrefabManager.h"
#include "game/App.h"
#include "game/scripts/AttackerOperations.h"
#include "platform/reflect/ClassBuilder.h"

namespace game::scripts {

using brenvale::BrenApp;

const platform::reflect::ClassInfo& BFG::staticClass() {
    static const platform::reflect::ClassInfo info = [] {
        platform::reflect::ClassBuilder<BFG> b("scripts::BFG");
        b.base<Gun>().field("bullet_vel", &BFG::bullet_vel).field("reload_time", &BFG::reload_time);
        BV_STATE(b, idle);
        BV_STATE(b, shoot);
        return b.build();
    }();
    return info;
}

void BFG::readRow(int32_t level) {
    // A level without a row keeps the values read before.
    if (const BfgRow* row = App::current().tables().bfg.at(level)) {
        reload_time = row->reload_time;
        damage_ = row->damage;
    }
}

void BFG::fire(const FireCallback&) {
    // A refused call costs no shot, as the test comes before spendShot.
    if (shotsLeft() <= 0 || getState() != "idle") return;
    spendShot();
    setState("shoot");
}

void BFG::FSM_I_idle() {
    animate("idle", true);
}

void BFG::FSM_I_shoot() {
    animate("shoot");
    const double x = gunX(), y = gunY();
    // The ray's picture lies over the strip, starting at the muzzle; its prefab removes it once
    // its animation has played.
    if (const EntityPtr ray = prefabManager->getFromPool("bullet_deathray")) {
        if (const auto t = ray->get<brenvale::components::Transform>()) {
            // At scale 1 the picture is placed 470 to the right of the gun point and 5 above it.
            t->x = x + 70 + kRayLength * t->scale_x * 0.5;
            t->y = y + 10 - kRayWidth * t->scale_y * 0.5;
        }
        playAnim(ray->get<brenvale::components::Animation>(), "go", false);
        engine->addEntity(ray);
    }
    const EntityPtr self = entity;
    // The strip reaches 15 above and below the gun point. Targets read the damage from this gun as
    // the hitter, so the hit does not depend on the ray's picture having been available.
    AttackerOperations::forEachIn(
        x, y - kRayWidth / 2, x + kRayLength, y + kRayWidth / 2,
        [&self](const EntityPtr&, AttackerOperations& target) { target.bulletCollision(self); });
    reload_timer_ = reload_time;
    shake(20, 10, 0.15);
    addSFX("bfgShell", x, y);
    playSound(entity, "harpoon");
}

void BFG::FSM_U_shoot() {
    reload_timer_ -= BrenApp::timeStep;
    if (reload_timer_ < 0) setState("idle");
}

}  // namespace game::scripts
