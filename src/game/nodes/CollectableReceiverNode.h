/*
 * Defines the node that groups what a collectable receiver needs: its own component, its
 * collisions and its body.
 */
#pragma once

#include <memory>
#include <tuple>

#include "brenvale/components/Collisions.h"
#include "brenvale/components/RigidBody.h"
#include "game/components/CollectableReceiver.h"
#include "platform/ecs/Node.h"

namespace game::nodes {

struct CollectableReceiverNode : platform::ecs::Node {
    std::shared_ptr<components::CollectableReceiver> collectableReceiver;
    std::shared_ptr<brenvale::components::Collisions> collisions;
    std::shared_ptr<brenvale::components::RigidBody> rigidBody;
    // This tuple names the required components. A field added to the struct has to be added here
    // as well to count as one of them.
    static constexpr auto components =
        std::make_tuple(&CollectableReceiverNode::collectableReceiver, &CollectableReceiverNode::collisions,
                        &CollectableReceiverNode::rigidBody);
};

}  // namespace game::nodes
