/*
 * Pairs a physics body with the Transform of the same entity, so both are at hand in one node.
 */
#pragma once

#include <memory>
#include <tuple>

#include "brenvale/components/RigidBody.h"
#include "brenvale/components/Transform.h"
#include "platform/ecs/Node.h"

namespace brenvale::node {

// Every entity with a physics body.
struct RigidBodyNode : platform::ecs::Node {
    std::shared_ptr<brenvale::components::RigidBody> rigidBody;
    std::shared_ptr<brenvale::components::Transform> transform;
    // A member left out here is unknown to code walking the tuple.
    static constexpr auto components = std::make_tuple(&RigidBodyNode::rigidBody, &RigidBodyNode::transform);
};

}  // namespace brenvale::node
