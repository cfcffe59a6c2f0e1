/*
 * Bundles the path follower, transform and sprite renderer of one entity, and names the three in a
 * compile-time tuple.
 */
#pragma once

#include <memory>
#include <tuple>

#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "game/components/PathFollower.h"
#include "platform/ecs/Node.h"

namespace game::nodes {

struct PathFollowerNode : platform::ecs::Node {
    std::shared_ptr<components::PathFollower> pathFollower;
    std::shared_ptr<brenvale::components::Transform> transform;
    std::shared_ptr<brenvale::components::SpriteRenderer> display;
    // The tuple is written by hand, so a pointer added above has to be listed here too.
    static constexpr auto components = std::make_tuple(
        &PathFollowerNode::pathFollower, &PathFollowerNode::transform, &PathFollowerNode::display);
};

}  // namespace game::nodes
