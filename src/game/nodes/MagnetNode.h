/*
 * Defines the node for magnets, which need a place and a sprite.
 */
#pragma once

#include <memory>
#include <tuple>

#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "game/components/Magnet.h"
#include "platform/ecs/Node.h"

namespace game::nodes {

// The magnet needs no body of its own.
struct MagnetNode : platform::ecs::Node {
    std::shared_ptr<components::Magnet> magnet;
    std::shared_ptr<brenvale::components::Transform> transform;
    std::shared_ptr<brenvale::components::SpriteRenderer> spriteRenderer;
    // With no RigidBody listed here, a magnet that is a plain sprite matches as well as one that
    // has a body.
    static constexpr auto components =
        std::make_tuple(&MagnetNode::magnet, &MagnetNode::transform, &MagnetNode::spriteRenderer);
};

}  // namespace game::nodes
