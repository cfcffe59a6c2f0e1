#pragma once

#include <memory>

#include "platform/ecs/Engine.h"
#include "platform/ecs/NodeList.h"
#include "platform/ecs/System.h"

namespace game::systems::custom {

// Base of a system that hangs handlers on the components of every node of N while the node is in the
// engine. The handlers capture the system, and the components outlive it in their prefab pools, so
// every handler comes off when the system leaves the engine or is destroyed. A derived class's
// destructor calls detach(), since nodeRemoved is gone by the time this one's runs.
template <platform::ecs::NodeType N>
class SubscribingSystem : public platform::ecs::System {
public:
    using NodePtr = std::shared_ptr<N>;

    SubscribingSystem() = default;
    SubscribingSystem(const SubscribingSystem&) = delete;
    SubscribingSystem& operator=(const SubscribingSystem&) = delete;

    void addToEngine(platform::ecs::Engine& engine) override {
        nodes = engine.getNodeList<N>();
        for (const auto& node : *nodes) nodeAdded(node);
        nodes->nodeAdded.add(this, [this](const NodePtr& node) { nodeAdded(node); });
        nodes->nodeRemoved.add(this, [this](const NodePtr& node) { nodeRemoved(node); });
    }
    void removeFromEngine(platform::ecs::Engine&) override { detach(); }

    std::shared_ptr<platform::ecs::NodeList<N>> nodes;

protected:
    virtual void nodeAdded(const NodePtr& node) = 0;
    virtual void nodeRemoved(const NodePtr& node) = 0;

    void detach() {
        if (!nodes) return;
        const auto list = std::move(nodes);
        list->nodeAdded.remove(this);
        list->nodeRemoved.remove(this);
        for (const auto& node : *list) nodeRemoved(node);
    }
};

}  // namespace game::systems::custom
