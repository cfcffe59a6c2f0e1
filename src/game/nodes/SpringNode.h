/*
 * Bundles the five components a spring is worked through: its own data, placement, picture,
 * animation and collisions. A compile-time tuple names the same five members.
 */
#pragma once

#include <memory>
#include <tuple>

#include "brenvale/components/Animation.h"
#include "brenvale/components/Collisions.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "game/components/Spring.h"
#include "platform/ecs/Node.h"

namespace game::nodes {

struct SpringNode : platform::ecs::Node {
    std::shared_ptr<components::Spring> spring;
    std::shared_ptr<brenvale::components::Transform> transform;
    std::shared_ptr<brenvale::components::SpriteRenderer> spriteRenderer;
    std::shared_ptr<brenvale::components::Animation> animation;
    std::shared_ptr<brenvale::components::Collisions> collisions;
    // Keep this list in step with the members: a pointer left out still compiles, but code walking
    // the tuple does not see it.
    static constexpr auto components =
        std::make_tuple(&SpringNode::spring, &SpringNode::transform, &SpringNode::spriteRenderer,
                        &SpringNode::animation, &SpringNode::collisions);
};

}  // namespace game::nodes
