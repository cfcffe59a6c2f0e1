#pragma once

#include <memory>
#include <tuple>

#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/TileMap.h"
#include "brenvale/components/Transform.h"
#include "platform/ecs/Node.h"

namespace brenvale::node {

// Every tile map. It is drawn only in the sprite renderer's pass, which also needs
// EditorProperties on the entity.
struct TileMapNode : platform::ecs::Node {
    std::shared_ptr<brenvale::components::TileMap> tileMap;
    std::shared_ptr<brenvale::components::Transform> transform;
    std::shared_ptr<brenvale::components::SpriteRenderer> spriteRenderer;
    static constexpr auto components =
        std::make_tuple(&TileMapNode::tileMap, &TileMapNode::transform, &TileMapNode::spriteRenderer);
};

}  // namespace brenvale::node
