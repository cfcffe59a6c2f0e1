/*
 * Works from two readings of a body's velocity: update stores one in the CollisionSound component,
 * and the contact handler takes the other and compares. The system itself holds no velocities, so
 * the static handler needs only the two entities.
 */
#include "game/systems/custom/CollisionSoundSystem.h"

#include <cmath>

#include "game/systems/custom/CombatServices.h"

namespace game::systems::custom {

using components::CollisionSound;

void CollisionSoundSystem::nodeAdded(const NodePtr& node) {
    node->collisions->collisionSignal.add(this, &collision);
}

void CollisionSoundSystem::nodeRemoved(const NodePtr& node) {
    node->collisions->collisionSignal.remove(this);
}

void CollisionSoundSystem::update(double) {
    if (!nodes) return;
    for (const NodePtr node : *nodes) {
        const platform::physics::Vec2 velocity = CombatServices::velocityOf(*node->entity);
        node->collisionSound->prevVelocityX = velocity.x;
        node->collisionSound->prevVelocityY = velocity.y;
    }
}

void CollisionSoundSystem::collision(const EntityPtr& self, const EntityPtr& other) {
    // The sound may sit on either side of the contact; when both have one, self's is used and
    // other's is not considered here.
    const EntityPtr& sounding = self && self->has<CollisionSound>() ? self : other;
    const auto sound = sounding ? sounding->get<CollisionSound>() : nullptr;
    if (!sound) return;
    const platform::physics::Vec2 now = CombatServices::velocityOf(*sounding);
    // The change is measured as a vector, so a pure turn counts too: from (3, 4) to (0, 0) it is
    // 5, which sounds for a minImpulse of 4 but not for 5.
    if (std::hypot(now.x - sound->prevVelocityX, now.y - sound->prevVelocityY) > sound->minImpulse)
        CombatServices::sound(sounding, CombatServices::keyOf(sound->sound));
}

}  // namespace game::systems::custom
