/*
 * Bundles the transform, sprite renderer and bar component of one entity, with a compile-time
 * tuple that names the three members.
 */
#pragma once

#include <memory>
#include <tuple>

#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "game/components/ui/SimpleBar.h"
#include "platform/ecs/Node.h"

namespace game::nodes {

struct SimpleBarNode : platform::ecs::Node {
    std::shared_ptr<brenvale::components::Transform> transform;
    std::shared_ptr<brenvale::components::SpriteRenderer> display;
    std::shared_ptr<components::ui::SimpleBar> simpleBar;
    // Holds pointers to members, not values: a node object is needed to reach a component through
    // them.
    static constexpr auto components =
        std::make_tuple(&SimpleBarNode::transform, &SimpleBarNode::display, &SimpleBarNode::simpleBar);
};

}  // namespace game::nodes
