#pragma once

#include "brenvale/systems/SubscribingSystem.h"
#include "game/nodes/SpringHeadNode.h"

namespace game::systems::custom {

// Turns every accepted contact step of a spring's head into the head's impulse signal, which fires its
// pad. A head leaves with no listener left on that signal, so one taken from its pool again starts bare.
class SpringHeadSystem : public brenvale::systems::SubscribingSystem<nodes::SpringHeadNode> {
public:
    SpringHeadSystem() = default;
    ~SpringHeadSystem() override { detach(); }

protected:
    void nodeAdded(const NodePtr& node) override;
    void nodeRemoved(const NodePtr& node) override;
};

}  // namespace game::systems::custom
