/*
 * Defines the node for entities killed by a timer.
 */
#pragma once

#include <memory>
#include <tuple>

#include "brenvale/components/SpriteRenderer.h"
#include "game/components/KillOnTimer.h"
#include "platform/ecs/Node.h"

namespace game::nodes {

// A sprite is required although no Transform is, so a KillOnTimer on an entity without a
// SpriteRenderer gets no node.
struct KillOnTimerNode : platform::ecs::Node {
    std::shared_ptr<components::KillOnTimer> killOnTimer;
    std::shared_ptr<brenvale::components::SpriteRenderer> spriteRenderer;
    static constexpr auto components =
        std::make_tuple(&KillOnTimerNode::killOnTimer, &KillOnTimerNode::spriteRenderer);
};

}  // namespace game::nodes
