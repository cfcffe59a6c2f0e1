#pragma once

#include <memory>
#include <tuple>

#include "brenvale/components/Transform.h"
#include "brenvale/components/Viewport.h"
#include "brenvale/components/ViewportControls.h"
#include "platform/ecs/Node.h"

namespace brenvale::node {

// The editor camera; the first node is the one the editor moves and draws through.
struct ViewportControlsNode : platform::ecs::Node {
    std::shared_ptr<brenvale::components::Viewport> viewport;
    std::shared_ptr<brenvale::components::ViewportControls> viewportControls;
    std::shared_ptr<brenvale::components::Transform> transform;
    static constexpr auto components =
        std::make_tuple(&ViewportControlsNode::viewport, &ViewportControlsNode::viewportControls,
                        &ViewportControlsNode::transform);
};

}  // namespace brenvale::node
