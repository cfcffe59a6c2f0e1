#pragma once

#include <cmath>
#include <string>

#include "brenvale/components/RigidBody.h"
#include "brenvale/components/SpriteRenderer.h"
#include "platform/ecs/Entity.h"
#include "platform/physics/Types.h"

namespace game::systems::custom {

// What the gadget systems share besides CombatServices: their geometry and the way they reach bodies.
// World coordinates are pixels with y down; angles are radians, positive clockwise on the screen.
struct GadgetServices {
    using Vec2 = platform::physics::Vec2;

    // A gadget's up direction of the given length: (0, -length) turned by angle.
    static Vec2 up(double length, double angle) {
        return {length * std::sin(angle), -length * std::cos(angle)};
    }

    // The vector made one long; a zero vector has no direction, so `fallback` (itself one long) stands in.
    static Vec2 unit(Vec2 v, Vec2 fallback) {
        const double length = std::hypot(v.x, v.y);
        return length > 0 ? Vec2{v.x / length, v.y / length} : fallback;
    }

    // The entity's body in the shared world, or none (the default handle) when it has no RigidBody or no
    // body was built.
    static platform::physics::BodyId bodyOf(const platform::ecs::Entity& entity) {
        const auto* const rigidBody = entity.find<brenvale::components::RigidBody>();
        return rigidBody ? rigidBody->body : platform::physics::BodyId{};
    }

    // The height of the sprite's current picture, unscaled; 0 for no sprite or no picture. Gadgets place
    // their companions by it.
    static double heightOf(const brenvale::components::SpriteRenderer* sprite) {
        return sprite && sprite->drawable ? sprite->drawable->rect.height : 0.0;
    }

    // The saved word of the entity's RigidBody type ("static", "dynamic", "kinematic"), which the gadgets
    // test rather than the body's kind at run time; "" without one.
    static const std::string& savedBodyType(const platform::ecs::Entity& entity);

    // What a gadget shows when switched: onLabel looped when it is now on, "off" once when off, on the
    // entity's Animation (nothing without one, or for a label its animation lacks).
    static void playSwitched(const platform::ecs::Entity& entity, bool on, const std::string& onLabel = "on");
};

}  // namespace game::systems::custom
