#pragma once

#include <memory>
#include <tuple>

#include "brenvale/components/Prefab.h"
#include "platform/ecs/Node.h"

namespace brenvale::node {

// Every prefab instance in the engine, in the order the instances entered it.
struct PrefabNode : platform::ecs::Node {
    std::shared_ptr<brenvale::components::Prefab> prefab;
    static constexpr auto components = std::make_tuple(&PrefabNode::prefab);
};

}  // namespace brenvale::node
