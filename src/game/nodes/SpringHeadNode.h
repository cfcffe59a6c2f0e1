/*
 * Bundles a spring head with its rigid body and collisions, and names the three members in a
 * compile-time tuple.
 */
#pragma once

#include <memory>
#include <tuple>

#include "brenvale/components/Collisions.h"
#include "brenvale/components/RigidBody.h"
#include "game/components/SpringHead.h"
#include "platform/ecs/Node.h"

namespace game::nodes {

struct SpringHeadNode : platform::ecs::Node {
    std::shared_ptr<components::SpringHead> springHead;
    std::shared_ptr<brenvale::components::RigidBody> rigidBody;
    std::shared_ptr<brenvale::components::Collisions> collisions;
    // Each entry carries its component type, so generic code can tell the members apart without
    // their names.
    static constexpr auto components =
        std::make_tuple(&SpringHeadNode::springHead, &SpringHeadNode::rigidBody, &SpringHeadNode::collisions);
};

}  // namespace game::nodes
