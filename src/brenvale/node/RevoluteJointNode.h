/*
 * Bundles the three components through which a joint pin is handled; all three are listed as
 * required, so the pin's entity must carry each.
 */
#pragma once

#include <memory>
#include <tuple>

#include "brenvale/components/RevoluteJoint.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "platform/ecs/Node.h"

namespace brenvale::node {

// Every joint pin.
struct RevoluteJointNode : platform::ecs::Node {
    std::shared_ptr<brenvale::components::RevoluteJoint> revoluteJoint;
    std::shared_ptr<brenvale::components::SpriteRenderer> display;
    std::shared_ptr<brenvale::components::Transform> transform;
    // Pointers to members, so one generic routine can fill every listed pointer by its type.
    static constexpr auto components = std::make_tuple(
        &RevoluteJointNode::revoluteJoint, &RevoluteJointNode::display, &RevoluteJointNode::transform);
};

}  // namespace brenvale::node
