#pragma once

#include "brenvale/systems/SubscribingSystem.h"
#include "game/nodes/ConstantMoverNode.h"

namespace game::systems::custom {

// Shifts every mover's own body, or its Transform when it has none, by (velX, velY) x timeStep once per
// frame after the physics step. A body is taken out of the world for the move and put back, so it makes
// no contact response and keeps its own velocity (a body out of the world stays out); its Transform follows
// at the next step.
class ConstantMoverSystem : public brenvale::systems::SubscribingSystem<nodes::ConstantMoverNode> {
public:
    void update(double time) override;
};

}  // namespace game::systems::custom
