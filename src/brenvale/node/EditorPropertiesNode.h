#pragma once

#include <memory>
#include <tuple>

#include "brenvale/components/EditorProperties.h"
#include "platform/ecs/Node.h"

namespace brenvale::node {

// Every entity with EditorProperties; lookups by id walk this list.
struct EditorPropertiesNode : platform::ecs::Node {
    std::shared_ptr<brenvale::components::EditorProperties> editorProperties;
    static constexpr auto components = std::make_tuple(&EditorPropertiesNode::editorProperties);
};

}  // namespace brenvale::node
