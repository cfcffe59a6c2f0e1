/*
 * Applies the magnets' pull as impulses on physics bodies, frame by frame. Each enabled magnet
 * asks the physics world for the bodies in its circle, filters them through their entities, and
 * pushes the rest along the line to its centre. No state is kept between frames, so switching a
 * magnet off simply ends its pull.
 */
#include "game/systems/custom/MagnetSystem.h"

#include <cmath>

#include "brenvale/BrenApp.h"
#include "brenvale/utils/PhysicsOperations.h"
#include "game/systems/custom/GadgetServices.h"

namespace game::systems::custom {

using brenvale::utils::PhysicsOperations;
using components::Magnet;
using platform::physics::Vec2;

void MagnetSystem::nodeAdded(const NodePtr& node) {
    brenvale::components::answerOnOff<components::Magnet>(node->magnet->switchSignal, this);
}

void MagnetSystem::nodeRemoved(const NodePtr& node) {
    node->magnet->switchSignal.remove(this);
}

void MagnetSystem::update(double) {
    if (!nodes) return;
    const double step = brenvale::BrenApp::timeStep;
    platform::physics::World& world = PhysicsOperations::getWorld();
    for (const NodePtr& node : *nodes) {
        const Magnet& magnet = *node->magnet;
        if (!magnet.bEnabled) continue;
        const Vec2 centre{node->transform->x, node->transform->y};
        for (const platform::physics::BodyId body : world.queryWithinCircle(centre, magnet.radius)) {
            const platform::ecs::Entity* const other = PhysicsOperations::entityPointerOf(body);
            // Bodies the engine builds for joints carry no entity.
            if (other == nullptr || other == node->entity.get() ||
                !other->has<brenvale::components::RigidBody>() ||
                GadgetServices::savedBodyType(*other) == "static")
                continue;
            const Vec2 at = world.position(body);
            const Vec2 d{centre.x - at.x, centre.y - at.y};
            const double distance = std::hypot(d.x, d.y);
            // Distance is a divisor below; the negated test also turns away a distance that is not
            // a number.
            if (!(distance > 0)) continue;
            // With impulse 10 and radius 100, a body 25 away is pulled with 7.5, or with the full
            // 10 when bConstant is set.
            const double pull =
                magnet.bConstant ? magnet.impulse : magnet.impulse * (1 - distance / magnet.radius);
            // Dividing by distance here normalises d, so the applied impulse has the size pull x
            // step.
            const double length = pull * step / distance;
            world.applyImpulseAtWorldPoint(body, {d.x * length, d.y * length}, at);
        }
    }
}

}  // namespace game::systems::custom
