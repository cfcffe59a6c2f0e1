/*
 * Steps each mover by its velocity times the fixed timeStep; the time handed to update is not
 * used. Where a body exists, its position is what gets shifted, and the Transform is written
 * directly only for an entity without one.
 */
#include "game/systems/custom/ConstantMoverSystem.h"

#include "brenvale/BrenApp.h"
#include "brenvale/utils/PhysicsOperations.h"
#include "game/systems/custom/GadgetServices.h"

namespace game::systems::custom {

void ConstantMoverSystem::update(double) {
    if (!nodes) return;
    const double step = brenvale::BrenApp::timeStep;
    platform::physics::World& world = brenvale::utils::PhysicsOperations::getWorld();
    for (const auto& node : *nodes) {
        const components::ConstantMover& mover = *node->constantMover;
        if (mover.velX == 0 && mover.velY == 0) continue;
        // The shift is per step: velX 120 with a timeStep of 0.02 gives dx 2.4.
        const double dx = mover.velX * step;
        const double dy = mover.velY * step;
        const platform::physics::BodyId body = GadgetServices::bodyOf(*node->entity);
        if (world.exists(body)) {
            // A body that is out of the world (its Collisions switched off) stays out.
            const bool inWorld = world.isInWorld(body);
            const platform::physics::Vec2 at = world.position(body);
            if (inWorld) world.setInWorld(body, false);
            world.setPosition(body, {at.x + dx, at.y + dy});
            if (inWorld) world.setInWorld(body, true);
        } else {
            // No body will overwrite this Transform, so the shift adds up here from frame to
            // frame.
            node->transform->x += dx;
            node->transform->y += dy;
        }
    }
}

}  // namespace game::systems::custom
