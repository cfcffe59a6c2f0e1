#pragma once

#include <memory>

#include "brenvale/node/BasicFollowerNode.h"
#include "brenvale/node/EditorPropertiesNode.h"
#include "brenvale/systems/SubscribingSystem.h"
#include "platform/ecs/NodeList.h"

namespace brenvale::systems {

// Moves every linked follower to its target's position plus the offset, once per frame, after the
// world step. Followers are linked once, one time step after the system joins the engine (when the
// state's scene is loaded), to the first entity in the EditorProperties list whose id is their followId;
// an empty followId names no target. A follower whose target, or any entity of its followId, leaves the
// engine stops for good; so does a follower that leaves the engine itself, and followers that arrive
// after the link pass never follow. A linked follower's own body turns kinematic and moves with it.
class BasicFollowerSystem : public SubscribingSystem<node::BasicFollowerNode> {
public:
    // Schedules the link pass on the application's tweens; a state change, which stops every tween,
    // or the removal of the system drops a pass still pending.
    void addToEngine(platform::ecs::Engine& engine) override;
    void removeFromEngine(platform::ecs::Engine& engine) override;
    void update(double time) override;

private:
    using TargetPtr = std::shared_ptr<node::EditorPropertiesNode>;

    void linkFollowers();
    void nodeRemoved(const NodePtr& follower) override;
    void onTargetRemoved(TargetPtr target);

    std::shared_ptr<platform::ecs::NodeList<node::EditorPropertiesNode>> targets_;
    // Guards the pending link pass: a system gone from memory never runs it.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace brenvale::systems
