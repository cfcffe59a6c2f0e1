/*
 * Links contacts to damage: for each side whose partner carries an enabled DamageInflictor, it
 * dispatches the getDamageSignal of that side's DamageReceiver, whose listeners do the weighing.
 * Between steps update stores each inflictor's velocity, the base from which the next contact's
 * change of speed is measured.
 */
#include "game/systems/custom/DamageInflictorSystem.h"

#include "brenvale/components/RigidBody.h"
#include "game/components/DamageReceiver.h"
#include "game/systems/custom/CombatServices.h"

namespace game::systems::custom {

using components::DamageInflictor;
using components::DamageReceiver;

void DamageInflictorSystem::nodeAdded(const NodePtr& node) {
    node->collisions->collisionSignal.add(this, &collision);
    brenvale::components::answerOnOff<DamageInflictor>(node->damageInflictor->switchSignal, this);
}

void DamageInflictorSystem::nodeRemoved(const NodePtr& node) {
    node->collisions->collisionSignal.remove(this);
    node->damageInflictor->switchSignal.remove(this);
}

void DamageInflictorSystem::update(double) {
    if (!nodes) return;
    for (const NodePtr node : *nodes) {
        // Without a RigidBody the stored velocity keeps its last value instead of being set to
        // zero.
        if (!node->entity->has<brenvale::components::RigidBody>()) continue;
        const platform::physics::Vec2 velocity = CombatServices::velocityOf(*node->entity);
        node->damageInflictor->prevVelocityX = velocity.x;
        node->damageInflictor->prevVelocityY = velocity.y;
    }
}

void DamageInflictorSystem::collision(const EntityPtr& self, const EntityPtr& other) {
    if (!self || !other) return;
    // Looked up at each contact, because the partner need not be a node of this system.
    const auto otherInflictor = other->get<DamageInflictor>();
    if (otherInflictor && otherInflictor->bEnabled)
        if (const auto receiver = self->get<DamageReceiver>())
            receiver->getDamageSignal.dispatch(self, other);
    // Read after the first request: the damage it caused may have switched this inflictor.
    const auto selfInflictor = self->get<DamageInflictor>();
    // The same test with the roles swapped, so two inflictors that are both receivers hurt each
    // other.
    if (selfInflictor && selfInflictor->bEnabled)
        if (const auto receiver = other->get<DamageReceiver>())
            receiver->getDamageSignal.dispatch(other, self);
}

}  // namespace game::systems::custom
