#pragma once

#include <memory>
#include <tuple>

#include "brenvale/components/ColliderBox.h"
#include "brenvale/components/Transform.h"
#include "platform/ecs/Node.h"

namespace brenvale::node {

// Entities with a box collider; for tools, no system lists it.
struct ColliderBoxNode : platform::ecs::Node {
    std::shared_ptr<brenvale::components::ColliderBox> colliderBox;
    std::shared_ptr<brenvale::components::Transform> transform;
    static constexpr auto components =
        std::make_tuple(&ColliderBoxNode::colliderBox, &ColliderBoxNode::transform);
};

}  // namespace brenvale::node
