/*
 * Runs a projectile from launch to removal. update counts the life down, touchHandler settles
 * whether a contact with an attacker counts, and collisionHandler applies the hit and its effects,
 * then ends the projectile through its own Health. The branches depend on the sprite's asset, so
 * changing the drawable changes the behaviour. A pellet deals its damage at the touch, while the
 * other kinds that hurt attackers do so at the collision.
 */
#include "game/scripts/Bullet.h"

#include "brenvale/BrenApp.h"
#include "brenvale/components/Behaviour.h"
#include "brenvale/components/Collisions.h"
#include "brenvale/components/EditorProperties.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "brenvale/objects/RenderData.h"
#include "game/components/Health.h"
#include "game/scripts/AttackerOperations.h"
#include "game/scripts/CameraShake.h"
#include "game/scripts/states/LevelStateScript.h"
#include "platform/reflect/ClassBuilder.h"

namespace game::scripts {

using brenvale::BrenApp;
using brenvale::components::ContactVerdict;
using game::components::Health;

namespace {

// The attacker an entity is: one with Health and the id "enemy".
bool isEnemy(const platform::ecs::Entity& other) {
    const auto props = other.get<brenvale::components::EditorProperties>();
    return props && props->id == "enemy" && other.get<Health>();
}

std::string stateOf(const platform::ecs::Entity& other) {
    const auto behaviour = other.get<brenvale::components::Behaviour>();
    return behaviour && behaviour->script_class() ? behaviour->script_class()->getState() : std::string();
}

}  // namespace

const platform::reflect::ClassInfo& Bullet::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<Bullet>("scripts::Bullet")
            .base<brenvale::scripts::MonoBehaviour>()
            .field("life", &Bullet::life)
            .field("damage", &Bullet::damage)
            .field("area", &Bullet::area)
            .build();
    return info;
}

bool Bullet::is(const char* asset) const {
    // Without a sprite or a drawable every kind test fails, and the projectile acts as a plain
    // bullet.
    return spriteRenderer && spriteRenderer->drawable && spriteRenderer->drawable->asset == asset;
}

void Bullet::init(const EntityPtr& joined) {
    MonoBehaviour::init(joined);
    // The fade in update is measured against this value, so a life assigned after init does not
    // move the fade's midpoint.
    maxLife_ = life;
}

void Bullet::end() {
    if (const auto health = entity ? entity->get<Health>() : nullptr)
        health->changeHealthSignal.dispatch(entity, health->curHealth);
}

// With maxLife_ at 2, a pellet has alpha 1 - 2 * (0.75 - 0.5) = 0.5 at life 1.5, alpha 1 at life
// 1, and 0.5 again at life 0.5.
void Bullet::update() {
    life -= BrenApp::timeStep;
    if (life < 0) return end();
    // A pellet comes out of nothing, is whole at half its life and fades away to its end.
    if (is(kPellet) && spriteRenderer && maxLife_ > 0)
        spriteRenderer->alpha = life > maxLife_ / 2 ? 1 - 2 * (life / maxLife_ - 0.5) : 2 * life / maxLife_;
}

void Bullet::touchHandler(const EntityPtr&, const EntityPtr& other) {
    if (!other || !isEnemy(*other)) return;
    // The body of a dead attacker must not stop a shot, so the contact is ignored for every kind.
    if (stateOf(*other) == "dead") {
        if (collisions) collisions->preFlag = ContactVerdict::ignore;
        return;
    }
    if (!is(kPellet)) return;
    // A pellet deals its damage at the touch, and passes attackers whose health is used up.
    if (other->get<Health>()->curHealth <= 0) {
        if (collisions) collisions->preFlag = ContactVerdict::ignore;
        return;
    }
    if (AttackerOperations* const target = AttackerOperations::of(*other)) target->bulletCollision(entity);
}

void Bullet::collisionHandler(const EntityPtr&, const EntityPtr& other) {
    if (!entity) return;
    const double x = transform ? transform->x : 0;
    const double y = transform ? transform->y : 0;
    if (other && isEnemy(*other)) {
        AttackerOperations* const target = AttackerOperations::of(*other);
        // A pellet has already dealt its damage in touchHandler, and the bolt does none to
        // attackers.
        if (target && !is(kPellet) && !is(kBolt)) target->bulletCollision(entity);
        if (is(kCannonball)) {
            addSFX("explosion", x, y);
            playSound(entity, "rocket_boom");
            shakeCamera(viewport, 15, 15, 0.1);
            // The copy holds the projectile's entity for the whole loop, whatever the hits do to
            // the member. With area 150, a burst at (400, 300) covers x 250 to 550 and y 150 to
            // 450.
            const EntityPtr self = entity;
            AttackerOperations::forEachIn(
                x - area, y - area, x + area, y + area,
                [&self](const EntityPtr&, AttackerOperations& hit) { hit.bulletCollision(self); });
        }
        if (is(kPistol) && damage == kCriticalDamage) {
            addSFX("crit", x, y);
            playSound(entity, "demon_die");
            shakeCamera(viewport, 10, 10, 0.1);
            if (target) target->critical();
        }
    } else if (is(kBolt)) {
        // Reached on a contact with anything but an enemy, not just the player. The effect is
        // placed at the player, not at the impact.
        if (const EntityPtr& player = states::LevelStateScript::pPlayer) {
            const auto behaviour = player->get<brenvale::components::Behaviour>();
            if (behaviour && behaviour->script_class()) behaviour->script_class()->setState("frozen");
            if (const auto at = player->get<brenvale::components::Transform>())
                addSFX("freeze", at->x, at->y);
        }
    }
    // Whatever was hit, the projectile is used up.
    end();
}

}  // namespace game::scripts
