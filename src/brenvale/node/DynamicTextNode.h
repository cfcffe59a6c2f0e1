#pragma once

#include <memory>
#include <tuple>

#include "brenvale/components/DynamicText.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "platform/ecs/Node.h"

namespace brenvale::node {

// Every drawn text. It is drawn only in the sprite renderer's pass, which also needs
// EditorProperties on the entity.
struct DynamicTextNode : platform::ecs::Node {
    std::shared_ptr<brenvale::components::DynamicText> text;
    std::shared_ptr<brenvale::components::SpriteRenderer> display;
    std::shared_ptr<brenvale::components::Transform> transform;
    static constexpr auto components =
        std::make_tuple(&DynamicTextNode::text, &DynamicTextNode::display, &DynamicTextNode::transform);
};

}  // namespace brenvale::node
