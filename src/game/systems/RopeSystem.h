#pragma once

#include <memory>

#include "game/nodes/RopeNode.h"
#include "platform/ecs/Engine.h"
#include "platform/ecs/NodeList.h"
#include "platform/ecs/System.h"

namespace game::systems {

// Takes apart ropes that lost a joint: every frame, each segment whose body hangs by fewer than
// two pivots is removed, so a cut spreads one segment per frame along the rope up to the bodies
// that are no segments. The angle limits and motors of the same joints do not hold a segment.
class RopeSystem : public platform::ecs::System {
public:
    RopeSystem() = default;
    RopeSystem(const RopeSystem&) = delete;
    RopeSystem& operator=(const RopeSystem&) = delete;

    void addToEngine(platform::ecs::Engine& engine) override;
    void removeFromEngine(platform::ecs::Engine& engine) override;
    void update(double time) override;

    // Cleared while a screen change fades: no segment falls then.
    bool bActive = true;

    std::shared_ptr<platform::ecs::NodeList<nodes::RopeNode>> nodes;
};

}  // namespace game::systems
