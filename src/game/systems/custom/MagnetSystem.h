#pragma once

#include "brenvale/systems/SubscribingSystem.h"
#include "game/nodes/MagnetNode.h"

namespace game::systems::custom {

// Pulls, once per frame after the physics step, every body lying wholly inside an enabled magnet's
// circle toward its centre with the impulse impulse x timeStep (falling linearly to 0 at the rim unless
// bConstant). Bodies saved as "static", the magnet's own body and a body at the very centre, which has
// no direction to be pulled in, are left alone. Answers "on/off".
class MagnetSystem : public brenvale::systems::SubscribingSystem<nodes::MagnetNode> {
public:
    MagnetSystem() = default;
    ~MagnetSystem() override { detach(); }

    void update(double time) override;

protected:
    void nodeAdded(const NodePtr& node) override;
    void nodeRemoved(const NodePtr& node) override;
};

}  // namespace game::systems::custom
