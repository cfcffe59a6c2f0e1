/*
 * Pairs a follower's settings with the Transform of the same entity. The entity it follows is not
 * part of the node, and the shared pointers keep both components alive while the node holds them.
 */
#pragma once

#include <memory>
#include <tuple>

#include "brenvale/components/BasicFollower.h"
#include "brenvale/components/Transform.h"
#include "platform/ecs/Node.h"

namespace brenvale::node {

// Every entity that follows another.
struct BasicFollowerNode : platform::ecs::Node {
    std::shared_ptr<brenvale::components::BasicFollower> basicFollower;
    std::shared_ptr<brenvale::components::Transform> transform;
    static constexpr auto components =
        std::make_tuple(&BasicFollowerNode::basicFollower, &BasicFollowerNode::transform);
};

}  // namespace brenvale::node
