/*
 * Defines the node for icon bars.
 */
#pragma once

#include <memory>
#include <tuple>

#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "game/components/gui/IconBar.h"
#include "platform/ecs/Node.h"

namespace game::nodes {

// The sprite is required because the bar takes its icon asset from the sprite's drawable and draws
// the icons in the sprite's place.
struct IconBarNode : platform::ecs::Node {
    std::shared_ptr<components::gui::IconBar> iconBar;
    std::shared_ptr<brenvale::components::SpriteRenderer> display;
    std::shared_ptr<brenvale::components::Transform> transform;
    static constexpr auto components =
        std::make_tuple(&IconBarNode::iconBar, &IconBarNode::display, &IconBarNode::transform);
};

}  // namespace game::nodes
