/*
 * Groups the animation, sprite and placement of one entity, so that a system can work on the three
 * without looking each up.
 */
#pragma once

#include <memory>
#include <tuple>

#include "brenvale/components/Animation.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "platform/ecs/Node.h"

namespace brenvale::node {

// Every animated sprite.
struct AnimationNode : platform::ecs::Node {
    std::shared_ptr<brenvale::components::Animation> animation;
    std::shared_ptr<brenvale::components::SpriteRenderer> display;
    std::shared_ptr<brenvale::components::Transform> transform;
    // The tuple holds pointers to members, not components, so it is one compile-time constant for
    // the type. A component added above belongs here too.
    static constexpr auto components =
        std::make_tuple(&AnimationNode::animation, &AnimationNode::display, &AnimationNode::transform);
};

}  // namespace brenvale::node
