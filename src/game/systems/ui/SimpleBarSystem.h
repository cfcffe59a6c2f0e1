#pragma once

#include <memory>

#include "brenvale/systems/SubscribingSystem.h"
#include "game/nodes/SimpleBarNode.h"

namespace game::systems::ui {

// Draws each bar's foreground, stretched by the last value sent on its updateSignal, over the
// sprite's own drawing. Its pictures are frames 0 (background) and 1 (foreground) of the first
// label of the sprite's asset; a bar whose asset has no second frame, or that was never
// updated, shows only its sprite. The frame update does nothing.
class SimpleBarSystem : public brenvale::systems::SubscribingSystem<nodes::SimpleBarNode> {
public:
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;
    using Node = nodes::SimpleBarNode;

    // Sets the foreground's scale: value / maximum of the initial scale along the bar's axis.
    static void updateHandler(const EntityPtr& entity, double value, double maximum);
    static void renderHandler(const EntityPtr& entity, const EntityPtr& viewportEntity);

private:
    void nodeAdded(const NodePtr& node) override;
    void nodeRemoved(const NodePtr& node) override;
};

}  // namespace game::systems::ui
