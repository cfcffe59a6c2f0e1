/*
 * Defines the node for fans, which need a place and a sprite.
 */
#pragma once

#include <memory>
#include <tuple>

#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "game/components/Fan.h"
#include "platform/ecs/Node.h"

namespace game::nodes {

// A fan's Animation is optional.
struct FanNode : platform::ecs::Node {
    std::shared_ptr<components::Fan> fan;
    std::shared_ptr<brenvale::components::Transform> transform;
    std::shared_ptr<brenvale::components::SpriteRenderer> spriteRenderer;
    // The optional Animation has neither a field nor an entry here, so code that wants it must get
    // it from the entity and allow for its absence.
    static constexpr auto components =
        std::make_tuple(&FanNode::fan, &FanNode::transform, &FanNode::spriteRenderer);
};

}  // namespace game::nodes
