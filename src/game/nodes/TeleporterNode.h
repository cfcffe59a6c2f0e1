#pragma once

#include <memory>
#include <tuple>

#include "brenvale/components/Collisions.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "game/components/Teleporter.h"
#include "platform/ecs/Node.h"

namespace game::nodes {

// A teleporter also needs a body with a collider, for contacts, and EditorProperties, for its id.
struct TeleporterNode : platform::ecs::Node {
    std::shared_ptr<components::Teleporter> teleporter;
    std::shared_ptr<brenvale::components::Collisions> collisions;
    std::shared_ptr<brenvale::components::Transform> transform;
    std::shared_ptr<brenvale::components::SpriteRenderer> spriteRenderer;
    static constexpr auto components =
        std::make_tuple(&TeleporterNode::teleporter, &TeleporterNode::collisions, &TeleporterNode::transform,
                        &TeleporterNode::spriteRenderer);
};

}  // namespace game::nodes
