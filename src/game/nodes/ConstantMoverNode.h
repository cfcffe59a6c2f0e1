/*
 * Defines the node for constant movers, with the transform and sprite each of them must have.
 */
#pragma once

#include <memory>
#include <tuple>

#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "game/components/ConstantMover.h"
#include "platform/ecs/Node.h"

namespace game::nodes {

// A RigidBody is optional: a mover without one shifts its Transform.
struct ConstantMoverNode : platform::ecs::Node {
    std::shared_ptr<components::ConstantMover> constantMover;
    std::shared_ptr<brenvale::components::Transform> transform;
    std::shared_ptr<brenvale::components::SpriteRenderer> display;
    // RigidBody is absent on purpose: listing it would shut out the movers that have no body and
    // move through their Transform.
    static constexpr auto components = std::make_tuple(
        &ConstantMoverNode::constantMover, &ConstantMoverNode::transform, &ConstantMoverNode::display);
};

}  // namespace game::nodes
