/*
 * Defines the node for entities that a press kills.
 */
#pragma once

#include <memory>
#include <tuple>

#include "brenvale/components/Transform.h"
#include "game/components/KillOnClick.h"
#include "game/components/ui/Clickable.h"
#include "platform/ecs/Node.h"

namespace game::nodes {

// The Clickable must be on the same entity, since the press is signalled there; a KillOnClick
// alone gets no node.
struct KillOnClickNode : platform::ecs::Node {
    std::shared_ptr<components::KillOnClick> killOnClick;
    std::shared_ptr<brenvale::components::Transform> transform;
    std::shared_ptr<components::ui::Clickable> clickable;
    static constexpr auto components = std::make_tuple(
        &KillOnClickNode::killOnClick, &KillOnClickNode::transform, &KillOnClickNode::clickable);
};

}  // namespace game::nodes
