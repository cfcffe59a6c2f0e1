#pragma once

#include <memory>
#include <tuple>

#include "brenvale/components/Behaviour.h"
#include "brenvale/components/Transform.h"
#include "platform/ecs/Node.h"

namespace brenvale::node {

// Every entity whose script runs: a Behaviour without a Transform is never started.
struct BehaviourNode : platform::ecs::Node {
    std::shared_ptr<brenvale::components::Transform> transform;
    std::shared_ptr<brenvale::components::Behaviour> behaviour;
    static constexpr auto components = std::make_tuple(&BehaviourNode::transform, &BehaviourNode::behaviour);
};

}  // namespace brenvale::node
