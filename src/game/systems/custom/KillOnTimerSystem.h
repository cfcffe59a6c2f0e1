#pragma once

#include <memory>

#include "brenvale/systems/SubscribingSystem.h"
#include "game/nodes/KillOnTimerNode.h"

namespace game::systems::custom {

// Counts every enabled KillOnTimer down by the fixed step, fading its sprite when asked, and kills the
// entity when the time is up: through its Health, with bKill forced on, when it has one, else by
// removing it. Answers "on/off" by pausing or resuming the countdown.
class KillOnTimerSystem : public brenvale::systems::SubscribingSystem<nodes::KillOnTimerNode> {
public:
    KillOnTimerSystem() = default;
    ~KillOnTimerSystem() override { detach(); }

    // The measured time is ignored: the countdown runs on the application's fixed step.
    void update(double time) override;

protected:
    void nodeAdded(const NodePtr& node) override;
    void nodeRemoved(const NodePtr& node) override;
};

}  // namespace game::systems::custom
