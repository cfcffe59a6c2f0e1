#pragma once

#include <memory>
#include <tuple>

#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "game/components/gui/Button.h"
#include "game/components/ui/Clickable.h"
#include "platform/ecs/Node.h"

namespace game::nodes {

// A captioned clickable; scripts walk this list to find buttons by their editor id.
struct ButtonNode : platform::ecs::Node {
    std::shared_ptr<components::ui::Clickable> clickable;
    std::shared_ptr<components::gui::Button> button;
    std::shared_ptr<brenvale::components::SpriteRenderer> display;
    std::shared_ptr<brenvale::components::Transform> transform;
    static constexpr auto components = std::make_tuple(&ButtonNode::clickable, &ButtonNode::button,
                                                       &ButtonNode::display, &ButtonNode::transform);
};

}  // namespace game::nodes
