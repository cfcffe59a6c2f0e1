#pragma once

#include "brenvale/systems/SubscribingSystem.h"
#include "game/nodes/RopeNode.h"

namespace game::systems {

// Takes apart ropes that lost a joint: every frame, each segment whose body hangs by fewer than
// two pivots is removed, so a cut spreads one segment per frame along the rope up to the bodies
// that are no segments. The angle limits and motors of the same joints do not hold a segment.
class RopeSystem : public brenvale::systems::SubscribingSystem<nodes::RopeNode> {
public:
    void update(double time) override;

    // Cleared while a screen change fades: no segment falls then.
    bool bActive = true;
};

}  // namespace game::systems
