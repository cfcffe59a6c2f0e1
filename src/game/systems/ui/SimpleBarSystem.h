#pragma once

#include <memory>

#include "game/nodes/SimpleBarNode.h"
#include "platform/ecs/Engine.h"
#include "platform/ecs/NodeList.h"
#include "platform/ecs/System.h"

namespace game::systems::ui {

// Draws each bar's foreground, stretched by the last value sent on its updateSignal, over the
// sprite's own drawing. Its pictures are frames 0 (background) and 1 (foreground) of the first
// label of the sprite's asset; a bar whose asset has no second frame, or that was never
// updated, shows only its sprite. The frame update does nothing.
class SimpleBarSystem : public platform::ecs::System {
public:
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;
    using Node = nodes::SimpleBarNode;

    SimpleBarSystem() = default;
    SimpleBarSystem(const SimpleBarSystem&) = delete;
    SimpleBarSystem& operator=(const SimpleBarSystem&) = delete;

    void addToEngine(platform::ecs::Engine& engine) override;
    void removeFromEngine(platform::ecs::Engine& engine) override;

    // Sets the foreground's scale: value / maximum of the initial scale along the bar's axis.
    static void updateHandler(const EntityPtr& entity, double value, double maximum);
    static void renderHandler(const EntityPtr& entity, const EntityPtr& viewportEntity);

    std::shared_ptr<platform::ecs::NodeList<Node>> nodes;

private:
    void nodeAdded(const std::shared_ptr<Node>& node);
    void nodeRemoved(const std::shared_ptr<Node>& node);
};

}  // namespace game::systems::ui
