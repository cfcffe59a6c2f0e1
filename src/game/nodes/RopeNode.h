/*
 * Pairs a rope marker with the rigid body of the same entity, and lists both members in a
 * compile-time tuple for generic access.
 */
#pragma once

#include <memory>
#include <tuple>

#include "brenvale/components/RigidBody.h"
#include "game/components/RopeMarker.h"
#include "platform/ecs/Node.h"

namespace game::nodes {

struct RopeNode : platform::ecs::Node {
    std::shared_ptr<components::RopeMarker> ropeMarker;
    std::shared_ptr<brenvale::components::RigidBody> rigidBody;
    static constexpr auto components = std::make_tuple(&RopeNode::ropeMarker, &RopeNode::rigidBody);
};

}  // namespace game::nodes
