#pragma once

#include <functional>
#include <memory>

#include "platform/ecs/Engine.h"
#include "platform/ecs/ListenerKey.h"
#include "platform/ecs/NodeList.h"
#include "platform/ecs/System.h"

namespace brenvale::systems {

// Base of every system that follows the nodes of one node type:
//
//   class FanSystem : public SubscribingSystem<node::FanNode> {
//   public:
//       ~FanSystem() override { detach(); }  // only where nodeAdded hangs handlers on components
//       void update(double) override {
//           for (const auto& node : *nodes) blow(*node);
//       }
//   private:
//       void nodeAdded(const NodePtr& node) override { node->fan->switchSignal.add(this, ...); }
//       void nodeRemoved(const NodePtr& node) override { node->fan->switchSignal.remove(this); }
//   };
//
// Joining the engine, nodeAdded runs for every node already in the list, then for each arrival;
// nodeRemoved runs for each departure. Leaving the engine releases the list: every node is
// reported to nodeRemoved once more, then the system lets go of the list. A system that overrides
// addToEngine or removeFromEngine calls this base's from it.
//
// Components outlive a system in their prefab pools, so a derived class whose handlers capture the
// system calls detach() from its destructor: the nodes' components must not call into a system
// destroyed while still in an engine. (This base's destructor cannot: nodeRemoved is gone by then.)
template <platform::ecs::NodeType N>
class SubscribingSystem : public platform::ecs::System {
public:
    using NodePtr = std::shared_ptr<N>;
    using List = platform::ecs::NodeList<N>;
    using Handler = std::function<void(const NodePtr&)>;

    SubscribingSystem() = default;
    ~SubscribingSystem() override { unsubscribe(nodes, this); }
    SubscribingSystem(const SubscribingSystem&) = delete;
    SubscribingSystem& operator=(const SubscribingSystem&) = delete;

    void addToEngine(platform::ecs::Engine& engine) override {
        nodes = subscribe(
            engine, this, [this](const NodePtr& node) { nodeAdded(node); },
            [this](const NodePtr& node) { nodeRemoved(node); });
    }
    void removeFromEngine(platform::ecs::Engine& engine) override { release(engine, nodes, this); }

    // The subscription itself, for a holder that is not such a system: onAdded for every node
    // already in the engine's list of N and for each arrival, onRemoved (when given) for each
    // departure, both under the owner's key.
    static std::shared_ptr<List> subscribe(platform::ecs::Engine& engine,
                                           const platform::ecs::ListenerKey& owner, const Handler& onAdded,
                                           const Handler& onRemoved = {}) {
        auto list = engine.getNodeList<N>();
        for (const auto& node : *list) onAdded(node);
        list->nodeAdded.add(owner, onAdded);
        if (onRemoved) list->nodeRemoved.add(owner, onRemoved);
        return list;
    }
    // Ends a subscription. Arrivals stop first; the engine's release then reports every node
    // through nodeRemoved while the owner still hears it; last the owner stops hearing departures.
    static void release(platform::ecs::Engine& engine, std::shared_ptr<List>& list,
                        const platform::ecs::ListenerKey& owner) {
        if (!list) return;
        const auto held = list;  // the list stays readable to nodeRemoved meanwhile
        held->nodeAdded.remove(owner);
        engine.releaseNodeList<N>();
        held->nodeRemoved.remove(owner);
        list.reset();
    }

    // The engine's list of N while the system is in an engine, else nullptr.
    std::shared_ptr<List> nodes;

protected:
    virtual void nodeAdded(const NodePtr& node) {}
    virtual void nodeRemoved(const NodePtr& node) {}

    // For a derived destructor: reports every node to nodeRemoved and lets go of the list,
    // without asking anything of the engine, which may be going too.
    void detach() {
        if (!nodes) return;
        const auto held = nodes;
        unsubscribe(nodes, this);
        for (const auto& node : *held) nodeRemoved(node);
    }

private:
    static void unsubscribe(std::shared_ptr<List>& list, const platform::ecs::ListenerKey& owner) {
        if (!list) return;
        list->nodeAdded.remove(owner);
        list->nodeRemoved.remove(owner);
        list.reset();
    }
};

}  // namespace brenvale::systems
