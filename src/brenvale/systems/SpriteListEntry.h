#pragma once

#include <memory>

#include "brenvale/node/SpriteRendererNode.h"
#include "platform/gpu/Texture.h"

namespace brenvale::systems {

// One place of a layer's draw list.
struct SpriteListEntry {
    static constexpr double emptyKey = 999999;

    double y = emptyKey;  // the sort key
    std::shared_ptr<node::SpriteRendererNode> node;
    std::shared_ptr<platform::gpu::Texture> texture;

    void clear() {
        y = emptyKey;
        node.reset();
        texture.reset();
    }
};

}  // namespace brenvale::systems
