/*
 * Defines the node for entities attached to a parent.
 */
#pragma once

#include <memory>
#include <tuple>

#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "game/components/Parent.h"
#include "platform/ecs/Node.h"

namespace game::nodes {

// A child that follows its parent.
struct ParentNode : platform::ecs::Node {
    std::shared_ptr<brenvale::components::SpriteRenderer> display;
    std::shared_ptr<brenvale::components::Transform> transform;
    std::shared_ptr<components::Parent> parent;
    // These are all the child's own components; the parent entity needs none of them for the child
    // to get its node.
    static constexpr auto components =
        std::make_tuple(&ParentNode::display, &ParentNode::transform, &ParentNode::parent);
};

}  // namespace game::nodes
