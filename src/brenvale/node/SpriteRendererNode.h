#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "brenvale/components/EditorProperties.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "platform/ecs/Node.h"

namespace brenvale::node {

// Every drawn entity. EditorProperties is required too: an entity without it is never drawn.
struct SpriteRendererNode : platform::ecs::Node {
    std::shared_ptr<brenvale::components::Transform> transform;
    std::shared_ptr<brenvale::components::SpriteRenderer> display;
    std::shared_ptr<brenvale::components::EditorProperties> editorProperties;
    static constexpr auto components = std::make_tuple(
        &SpriteRendererNode::transform, &SpriteRendererNode::display, &SpriteRendererNode::editorProperties);

    // The drawable's asset name, set by the viewport system's culling variants.
    std::string asset;
};

}  // namespace brenvale::node
