/*
 * Bundles the prefab switcher, transform and clickable of one entity, with a compile-time tuple of
 * pointers to the same three members.
 */
#pragma once

#include <memory>
#include <tuple>

#include "brenvale/components/Transform.h"
#include "game/components/PrefabSwitcher.h"
#include "game/components/ui/Clickable.h"
#include "platform/ecs/Node.h"

namespace game::nodes {

struct PrefabSwitcherNode : platform::ecs::Node {
    std::shared_ptr<components::PrefabSwitcher> prefabSwitcher;
    std::shared_ptr<brenvale::components::Transform> transform;
    std::shared_ptr<components::ui::Clickable> clickable;
    // Being constexpr, the tuple belongs to the type and adds nothing to a node's size.
    static constexpr auto components = std::make_tuple(
        &PrefabSwitcherNode::prefabSwitcher, &PrefabSwitcherNode::transform, &PrefabSwitcherNode::clickable);
};

}  // namespace game::nodes
