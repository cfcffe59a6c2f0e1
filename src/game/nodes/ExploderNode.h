/*
 * Defines the node for exploders.
 */
#pragma once

#include <memory>
#include <tuple>

#include "brenvale/components/Transform.h"
#include "game/components/Exploder.h"
#include "platform/ecs/Node.h"

namespace game::nodes {

// Only a Transform is required besides the Exploder, so an entity without a sprite or a body
// qualifies too.
struct ExploderNode : platform::ecs::Node {
    std::shared_ptr<components::Exploder> exploder;
    std::shared_ptr<brenvale::components::Transform> transform;
    static constexpr auto components = std::make_tuple(&ExploderNode::exploder, &ExploderNode::transform);
};

}  // namespace game::nodes
