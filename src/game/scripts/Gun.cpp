/*
 * Finds a gun's place in the guns table by its name and uses that index to reach its level in the
 * player's stats and its ammunition in the day's status. A shot passes through two steps: shoot
 * takes a projectile from the pool, places it and adds it to the engine, then setVelocity drives
 * the body of the projectile it returned. Neither the level nor the ammunition is cached in the
 * gun, so a change in either record shows at the next call.
 */
#include "game/scripts/Gun.h"

#include "brenvale/BrenApp.h"
#include "brenvale/components/Behaviour.h"
#include "brenvale/components/RigidBody.h"
#include "brenvale/components/Transform.h"
#include "brenvale/utils/GameConfig.h"
#include "brenvale/utils/PhysicsOperations.h"
#include "brenvale/utils/PrefabManager.h"
#include "game/App.h"
#include "game/DayStatus.h"
#include "game/PlayerRecord.h"
#include "game/scripts/Bullet.h"
#include "game/scripts/CameraShake.h"
#include "game/scripts/HudGunButton.h"
#include "platform/reflect/ClassBuilder.h"

namespace game::scripts {

using brenvale::BrenApp;

const platform::reflect::ClassInfo& Gun::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<Gun>("scripts::Gun").base<Weapon>().build();
    return info;
}

// A name the table lacks gives the table's size, one past the last valid index.
size_t Gun::gunIndex() const {
    const auto& guns = App::current().tables().guns;
    for (size_t i = 0; i < guns.size(); ++i)
        if (guns[i].id == gunName()) return i;
    return guns.size();
}

int32_t Gun::level() const {
    return PlayerRecord(BrenApp::config->playerStats()).gun(gunIndex());
}

int32_t Gun::shotsLeft() const {
    return DayStatus(*BrenApp::config->gameConfig).ammo(gunIndex());
}

// The new count is stored before the display is told, because updateBullets reads it back from the
// day's status; the other way round it would compare and draw the old number.
void Gun::spendShot() {
    DayStatus(*BrenApp::config->gameConfig).setAmmo(gunIndex(), shotsLeft() - 1);
    HudGunButton::updateBullets();
}

// Without a config there is no level to read, so the gun keeps the values its fields were declared
// with.
void Gun::init(const EntityPtr& joined) {
    if (BrenApp::config) readRow(level());
    Weapon::init(joined);
    setState("idle");
}

std::shared_ptr<platform::ecs::Entity> Gun::shoot(const std::string& prefab, double x, double y,
                                                  double rotation,
                                                  const std::function<void(Bullet&)>& setup) {
    const EntityPtr projectile =
        BrenApp::prefabManager ? BrenApp::prefabManager->getFromPool(prefab) : nullptr;
    if (!projectile) return nullptr;
    if (const auto t = projectile->get<brenvale::components::Transform>()) {
        t->x = x;
        t->y = y;
        t->rotation = rotation;
    }
    // A projectile whose script is not a Bullet still enters the engine, but setup is not called
    // for it.
    const auto behaviour = projectile->get<brenvale::components::Behaviour>();
    if (const auto bullet =
            behaviour ? std::dynamic_pointer_cast<Bullet>(behaviour->script_class()) : nullptr)
        setup(*bullet);
    BrenApp::engine->addEntity(projectile);
    return projectile;
}

// Does nothing for a projectile without a physics body.
void Gun::setVelocity(const platform::ecs::Entity& projectile, double vx, double vy) {
    if (const auto body = projectile.get<brenvale::components::RigidBody>(); body && body->hasBody())
        brenvale::utils::PhysicsOperations::getWorld().setVelocity(body->body, {vx, vy});
}

// The step length is part of the result: a bulletVel of 6 at a timeStep of 0.02 gives 6 * 100 *
// 0.02 = 12.
double Gun::speedOf(double bulletVel) {
    return bulletVel * 100 * BrenApp::timeStep;
}

void Gun::shake(double dx, double dy, double time) const {
    shakeCamera(viewport, dx, dy, time);
}

double Gun::gunX() const {
    return transform ? transform->x : 0;
}
double Gun::gunY() const {
    return transform ? transform->y : 0;
}

}  // namespace game::scripts
