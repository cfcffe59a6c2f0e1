#pragma once

#include "brenvale/systems/SubscribingSystem.h"
#include "game/nodes/ImpulseGainerNode.h"

namespace game::systems::custom {

// Gives every enabled gainer's own body its steady push, once per frame after the physics step: the
// impulse (impulseX, impulseY) x timeStep on a body saved as anything but "kinematic", or the velocity
// (impulseX, impulseY) x 10 x timeStep on a kinematic one. Answers "on/off".
class ImpulseGainerSystem : public brenvale::systems::SubscribingSystem<nodes::ImpulseGainerNode> {
public:
    ImpulseGainerSystem() = default;
    ~ImpulseGainerSystem() override { detach(); }

    void update(double time) override;

protected:
    void nodeAdded(const NodePtr& node) override;
    void nodeRemoved(const NodePtr& node) override;
};

}  // namespace game::systems::custom
