#pragma once

#include <memory>

#include "brenvale/node/BehaviourNode.h"
#include "brenvale/systems/SubscribingSystem.h"

namespace brenvale::systems {

// Starts the script of every entity that joins the engine, updates the enabled ones once per
// frame and stops each one as its entity leaves, or as the system leaves the engine.
// Entities whose Behaviour names no script ("none") are passed over.
class BehaviourSystem : public SubscribingSystem<node::BehaviourNode> {
public:
    void update(double time) override;

    // Each sets bEnabled on every running script through its setter, which a script may override to
    // stay enabled.
    void disable();
    void enable();

    // The last of disable and enable; read by nothing.
    bool bEnabled = true;

private:
    void nodeAdded(const NodePtr& node) override;
    void nodeRemoved(const NodePtr& node) override;
    void setScriptsEnabled(bool value);
};

}  // namespace brenvale::systems
