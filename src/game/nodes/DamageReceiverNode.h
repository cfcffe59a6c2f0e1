#pragma once

#include <memory>
#include <tuple>

#include "brenvale/components/Collisions.h"
#include "game/components/DamageReceiver.h"
#include "game/components/Health.h"
#include "platform/ecs/Node.h"

namespace game::nodes {

// A receiver without a Health or without Collisions is not in the system and ignores every signal.
struct DamageReceiverNode : platform::ecs::Node {
    std::shared_ptr<components::DamageReceiver> damageReceiver;
    std::shared_ptr<components::Health> health;
    std::shared_ptr<brenvale::components::Collisions> collisions;
    static constexpr auto components = std::make_tuple(
        &DamageReceiverNode::damageReceiver, &DamageReceiverNode::health, &DamageReceiverNode::collisions);
};

}  // namespace game::nodes
