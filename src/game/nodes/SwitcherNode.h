#pragma once

#include <memory>
#include <tuple>

#include "game/components/Switcher.h"
#include "game/components/ui/Clickable.h"
#include "platform/ecs/Node.h"

namespace game::nodes {

// To be pressed a switcher also needs a Transform and a SpriteRenderer, whose box is hit-tested.
struct SwitcherNode : platform::ecs::Node {
    std::shared_ptr<components::Switcher> switcher;
    std::shared_ptr<components::ui::Clickable> clickable;
    static constexpr auto components = std::make_tuple(&SwitcherNode::switcher, &SwitcherNode::clickable);
};

}  // namespace game::nodes
