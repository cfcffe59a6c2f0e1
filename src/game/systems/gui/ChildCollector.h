#pragma once

#include <memory>
#include <string>

#include "platform/ecs/Entity.h"

namespace game::systems::gui {

// A script that keeps the children linked to its entity (a shop button with its coin, price,
// icon and upgrade bar). The parent system hands it each child it links, under the child's
// editor id; a later child of the same id takes the earlier one's place.
class ChildCollector {
public:
    virtual ~ChildCollector() = default;
    virtual void addChild(const std::string& id, const std::shared_ptr<platform::ecs::Entity>& child) = 0;
};

}  // namespace game::systems::gui
