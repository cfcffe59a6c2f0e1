/*
 * Brings together the contact filter, the body and the placement of one entity for the code that
 * decides and reports contacts.
 */
#pragma once

#include <memory>
#include <tuple>

#include "brenvale/components/Collisions.h"
#include "brenvale/components/RigidBody.h"
#include "brenvale/components/Transform.h"
#include "platform/ecs/Node.h"

namespace brenvale::node {

// Every body entity whose contacts are filtered and signalled.
struct CollisionsNode : platform::ecs::Node {
    std::shared_ptr<brenvale::components::Collisions> collisions;
    std::shared_ptr<brenvale::components::RigidBody> rigidBody;
    std::shared_ptr<brenvale::components::Transform> transform;
    // RigidBody is listed as a component in its own right, so an entity with Collisions and a
    // Transform but no RigidBody does not fit this node.
    static constexpr auto components =
        std::make_tuple(&CollisionsNode::collisions, &CollisionsNode::rigidBody, &CollisionsNode::transform);
};

}  // namespace brenvale::node
