/*
 * Defines the node for entities that inflict damage through their collisions.
 */
#pragma once

#include <memory>
#include <tuple>

#include "brenvale/components/Collisions.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "game/components/DamageInflictor.h"
#include "platform/ecs/Node.h"

namespace game::nodes {

// Requires a sprite and a transform besides the collisions, but no RigidBody, unlike
// CollisionSoundNode. The receiving side has its own node, DamageReceiverNode, which needs neither
// sprite nor transform.
struct DamageInflictorNode : platform::ecs::Node {
    std::shared_ptr<components::DamageInflictor> damageInflictor;
    std::shared_ptr<brenvale::components::Collisions> collisions;
    std::shared_ptr<brenvale::components::SpriteRenderer> display;
    std::shared_ptr<brenvale::components::Transform> transform;
    static constexpr auto components =
        std::make_tuple(&DamageInflictorNode::damageInflictor, &DamageInflictorNode::collisions,
                        &DamageInflictorNode::display, &DamageInflictorNode::transform);
};

}  // namespace game::nodes
