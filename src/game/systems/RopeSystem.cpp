/*
 * Makes one pass over the rope nodes per update, asking the physics world for each body's pivot
 * count.
 */
#include "game/systems/RopeSystem.h"

#include "brenvale/BrenApp.h"
#include "brenvale/utils/PhysicsOperations.h"

namespace game::systems {

// Removal goes through the app's collectEntity, so without an app instance the pass is skipped.
void RopeSystem::update(double) {
    if (!bActive || !nodes || !brenvale::BrenApp::instance) return;
    const auto& world = brenvale::utils::PhysicsOperations::getWorld();
    for (const auto& node : *nodes) {
        const auto& body = node->rigidBody->body;
        if (world.jointCount(body, platform::physics::JointKind::Pivot) < 2)
            brenvale::BrenApp::instance->collectEntity(node->entity);
    }
}

}  // namespace game::systems
