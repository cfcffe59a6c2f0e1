/*
 * Defines the node for entities that make collision sounds.
 */
#pragma once

#include <memory>
#include <tuple>

#include "brenvale/components/Collisions.h"
#include "brenvale/components/RigidBody.h"
#include "game/components/CollisionSound.h"
#include "platform/ecs/Node.h"

namespace game::nodes {

// Both Collisions and RigidBody are required, so an entity with a CollisionSound but no body gets
// no node. No Transform or sprite is asked for.
struct CollisionSoundNode : platform::ecs::Node {
    std::shared_ptr<components::CollisionSound> collisionSound;
    std::shared_ptr<brenvale::components::Collisions> collisions;
    std::shared_ptr<brenvale::components::RigidBody> rigidBody;
    static constexpr auto components = std::make_tuple(
        &CollisionSoundNode::collisionSound, &CollisionSoundNode::collisions, &CollisionSoundNode::rigidBody);
};

}  // namespace game::nodes
