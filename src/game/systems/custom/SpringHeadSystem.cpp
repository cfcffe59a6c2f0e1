/*
 * Passes a head's contacts on to its impulse signal while the node is in the engine, and cuts the
 * link to the pad when it leaves.
 */
#include "game/systems/custom/SpringHeadSystem.h"

#include <memory>

namespace game::systems::custom {

using EntityPtr = std::shared_ptr<platform::ecs::Entity>;

void SpringHeadSystem::nodeAdded(const NodePtr& node) {
    components::SpringHead* const head = node->springHead.get();
    node->collisions->collisionSignal.add(this, [head](const EntityPtr&, const EntityPtr& other) {
        // The pad is held weakly, so a contact after it is gone dispatches nothing.
        if (const EntityPtr spring = head->spring.lock()) head->impulseSignal.dispatch(spring, other);
    });
}

void SpringHeadSystem::nodeRemoved(const NodePtr& node) {
    node->collisions->collisionSignal.remove(this);
    node->springHead->impulseSignal.removeAll();
    node->springHead->spring.reset();
}

}  // namespace game::systems::custom
