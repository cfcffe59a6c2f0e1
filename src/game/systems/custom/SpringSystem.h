#pragma once

#include <memory>
#include <string>

#include "brenvale/systems/SubscribingSystem.h"
#include "game/nodes/SpringNode.h"

namespace game::systems::custom {

// Launches the bodies that touch a ready spring: their vertical speed is cleared and the pad's impulse
// applied along its up direction, fixed when the pad entered the engine. A pad fires on its own contacts,
// or on those of the head it spawns (head mode), then plays "activate" and is ready again when that ends.
// Answers "on/off". Contact handlers run inside the physics step.
class SpringSystem : public brenvale::systems::SubscribingSystem<nodes::SpringNode> {
public:
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;

    SpringSystem() = default;
    ~SpringSystem() override { detach(); }

    // Fires the pad at the body when it is enabled and ready ("idle"); nothing otherwise.
    static void impulseHandler(const EntityPtr& spring, const EntityPtr& other);

protected:
    void nodeAdded(const NodePtr& node) override;
    void nodeRemoved(const NodePtr& node) override;

private:
    void addSpringHead(const NodePtr& node);
    static void collisionHandler(const EntityPtr& self, const EntityPtr& other, bool preContact);
    static void switchHandler(nodes::SpringNode& node, const std::string& command);
};

}  // namespace game::systems::custom
