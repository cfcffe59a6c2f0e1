/*
 * Gives access to the editor's panel through a node of one component; EditorPanel alone is listed,
 * so no Transform is asked for.
 */
#pragma once

#include <memory>
#include <tuple>

#include "brenvale/components/EditorPanel.h"
#include "platform/ecs/Node.h"

namespace brenvale::node {

// The editor's panel entity.
struct EditorNode : platform::ecs::Node {
    std::shared_ptr<brenvale::components::EditorPanel> panel;
    static constexpr auto components = std::make_tuple(&EditorNode::panel);
};

}  // namespace brenvale::node
