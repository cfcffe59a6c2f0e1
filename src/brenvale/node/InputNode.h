#pragma once

#include <memory>
#include <tuple>

#include "brenvale/components/InputHandler.h"
#include "platform/ecs/Node.h"

namespace brenvale::node {

// The input entity. The first node of the engine's list holds the record every reader uses.
struct InputNode : platform::ecs::Node {
    std::shared_ptr<brenvale::components::InputHandler> inputHandler;
    static constexpr auto components = std::make_tuple(&InputNode::inputHandler);
};

}  // namespace brenvale::node
