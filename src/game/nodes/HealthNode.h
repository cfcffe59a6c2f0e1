/*
 * Defines the node for every entity with a Health.
 */
#pragma once

#include <memory>
#include <tuple>

#include "game/components/Health.h"
#include "platform/ecs/Node.h"

namespace game::nodes {

// Asks for no DamageReceiver, so it also covers entities that DamageReceiverNode leaves out.
struct HealthNode : platform::ecs::Node {
    std::shared_ptr<components::Health> health;
    static constexpr auto components = std::make_tuple(&HealthNode::health);
};

}  // namespace game::nodes
