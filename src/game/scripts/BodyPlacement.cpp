#include "game/scripts/BodyPlacement.h"

#include "brenvale/components/RigidBody.h"
#include "brenvale/components/Transform.h"
#include "brenvale/utils/PhysicsOperations.h"

namespace game::scripts {

void placeBody(const platform::ecs::Entity& entity, double x, double y) {
    if (const auto body = entity.get<brenvale::components::RigidBody>(); body && body->hasBody()) {
        auto& world = brenvale::utils::PhysicsOperations::getWorld();
        // A body held out of the world by someone else (a disabled Collisions) stays out.
        const bool inWorld = world.isInWorld(body->body);
        world.setInWorld(body->body, false);
        world.setPosition(body->body, {x, y});
        world.setInWorld(body->body, inWorld);
    }
    if (const auto transform = entity.get<brenvale::components::Transform>()) {
        transform->x = x;
        transform->y = y;
    }
}

}  // namespace game::scripts
