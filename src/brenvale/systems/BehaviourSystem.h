#pragma once

#include <memory>

#include "brenvale/node/BehaviourNode.h"
#include "platform/ecs/NodeList.h"
#include "platform/ecs/System.h"

namespace brenvale::systems {

// Starts the script of every entity that joins the engine, updates the enabled ones once per
// frame and stops each one as its entity leaves, or as the system leaves the engine.
// Entities whose Behaviour names no script ("none") are passed over.
class BehaviourSystem : public platform::ecs::System {
public:
    void addToEngine(platform::ecs::Engine& engine) override;
    // Releases the node list: every running script is stopped.
    void removeFromEngine(platform::ecs::Engine& engine) override;
    void update(double time) override;

    // Each sets bEnabled on every running script through its setter, which a script may override to
    // stay enabled.
    void disable();
    void enable();

    // The last of disable and enable; read by nothing.
    bool bEnabled = true;

private:
    using NodePtr = std::shared_ptr<node::BehaviourNode>;
    void onNodeAdded(NodePtr node);
    void onNodeRemoved(NodePtr node);
    void setScriptsEnabled(bool value);

    std::shared_ptr<platform::ecs::NodeList<node::BehaviourNode>> nodes_;
};

}  // namespace brenvale::systems
