#pragma once

#include <memory>
#include <tuple>

#include "brenvale/components/Transform.h"
#include "brenvale/components/Viewport.h"
#include "platform/ecs/Node.h"

namespace brenvale::node {

// Every camera: the Transform places the view, the Viewport holds its matrices.
struct ViewportNode : platform::ecs::Node {
    std::shared_ptr<brenvale::components::Viewport> viewport;
    std::shared_ptr<brenvale::components::Transform> transform;
    static constexpr auto components = std::make_tuple(&ViewportNode::viewport, &ViewportNode::transform);
};

}  // namespace brenvale::node
