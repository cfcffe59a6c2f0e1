/*
 * Defines the node for entities that have a Clickable, a sprite and a transform. Unlike ButtonNode
 * it asks for no Button, so a button's components satisfy both.
 */
#pragma once

#include <memory>
#include <tuple>

#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "game/components/ui/Clickable.h"
#include "platform/ecs/Node.h"

namespace game::nodes {

// A sprite that answers presses.
struct ClickableNode : platform::ecs::Node {
    std::shared_ptr<components::ui::Clickable> clickable;
    std::shared_ptr<brenvale::components::SpriteRenderer> display;
    std::shared_ptr<brenvale::components::Transform> transform;
    // Must stay below the fields, because a static member's initializer sees only members declared
    // above it.
    static constexpr auto components =
        std::make_tuple(&ClickableNode::clickable, &ClickableNode::display, &ClickableNode::transform);
};

}  // namespace game::nodes
