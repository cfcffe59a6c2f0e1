#pragma once

#include <memory>
#include <tuple>

#include "brenvale/components/Collisions.h"
#include "brenvale/components/RigidBody.h"
#include "game/components/ImpulseGiver.h"
#include "platform/ecs/Node.h"

namespace game::nodes {

// A giver's Transform places its effect and its Animation is optional; neither is required.
struct ImpulseGiverNode : platform::ecs::Node {
    std::shared_ptr<components::ImpulseGiver> impulseGiver;
    std::shared_ptr<brenvale::components::RigidBody> rigidBody;
    std::shared_ptr<brenvale::components::Collisions> collisions;
    static constexpr auto components = std::make_tuple(
        &ImpulseGiverNode::impulseGiver, &ImpulseGiverNode::rigidBody, &ImpulseGiverNode::collisions);
};

}  // namespace game::nodes
