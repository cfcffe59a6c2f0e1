#pragma once

#include <memory>

#include "brenvale/node/ViewportControlsNode.h"
#include "brenvale/systems/SubscribingSystem.h"
#include "game/nodes/PathFollowerNode.h"

namespace platform::gpu {
class VectorLayer;
}

namespace game::systems::custom {

// The editor's view of the path followers: each path drawn as lines over the scene, relative to
// the editor camera (green, with a blue line back to the start when the path loops), and each
// follower's waypoint list bound to its entity, which the waypoint widget's "M" request moves onto
// one of its waypoints. The game never adds it.
class PathFollowerEditingSystem : public brenvale::systems::SubscribingSystem<nodes::PathFollowerNode> {
public:
    PathFollowerEditingSystem();
    ~PathFollowerEditingSystem() override;

    void addToEngine(platform::ecs::Engine& engine) override;
    void removeFromEngine(platform::ecs::Engine& engine) override;
    void update(double time) override;

    platform::gpu::VectorLayer* layer() const { return layer_.get(); }

private:
    void nodeAdded(const NodePtr& node) override;
    void nodeRemoved(const NodePtr& node) override;

    std::shared_ptr<platform::ecs::NodeList<brenvale::node::ViewportControlsNode>> cameras;
    std::unique_ptr<platform::gpu::VectorLayer> layer_;
};

}  // namespace game::systems::custom
