/*
 * Defines the node for entities that gain an impulse.
 */
#pragma once

#include <memory>
#include <tuple>

#include "brenvale/components/RigidBody.h"
#include "brenvale/components/Transform.h"
#include "game/components/ImpulseGainer.h"
#include "platform/ecs/Node.h"

namespace game::nodes {

// Needs a RigidBody and a Transform but no Collisions, whereas ImpulseGiverNode needs Collisions
// and leaves the Transform optional.
struct ImpulseGainerNode : platform::ecs::Node {
    std::shared_ptr<components::ImpulseGainer> impulseGainer;
    std::shared_ptr<brenvale::components::Transform> transform;
    std::shared_ptr<brenvale::components::RigidBody> rigidBody;
    static constexpr auto components = std::make_tuple(
        &ImpulseGainerNode::impulseGainer, &ImpulseGainerNode::transform, &ImpulseGainerNode::rigidBody);
};

}  // namespace game::nodes
