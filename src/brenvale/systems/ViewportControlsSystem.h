#pragma once

#include <memory>

#include "brenvale/node/InputNode.h"
#include "brenvale/node/ViewportControlsNode.h"
#include "brenvale/systems/SubscribingSystem.h"

namespace brenvale::systems {

class ViewportSystem;

// The editor camera: the arrow keys move the first camera marked with ViewportControls, wherever
// the pointer is (1 pixel a frame, 31 with Shift), and each frame is drawn and presented through
// it by a viewport system of this system's own, which never joins the engine.
class ViewportControlsSystem : public SubscribingSystem<node::ViewportControlsNode> {
public:
    static constexpr int keyLeft = 37, keyUp = 38, keyRight = 39, keyDown = 40, keyShift = 16;

    ViewportControlsSystem();
    ~ViewportControlsSystem() override;

    void addToEngine(platform::ecs::Engine& engine) override;
    void removeFromEngine(platform::ecs::Engine& engine) override;
    void update(double time) override;

private:
    void nodeAdded(const NodePtr& node) override;
    void nodeRemoved(const NodePtr& node) override;

    std::shared_ptr<platform::ecs::NodeList<node::InputNode>> cnodes;
    std::unique_ptr<ViewportSystem> viewportSystem;
};

}  // namespace brenvale::systems
