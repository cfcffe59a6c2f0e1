#pragma once

#include <memory>

#include "platform/reflect/Object.h"
#include "platform/reflect/Value.h"

namespace brenvale::node {
struct SpriteRendererNode;
}

namespace brenvale::objects {

// A sprite's draw layer, always within 0 … renderLayers − 1. While the sprite is filed by
// the sprite renderer, assigning a layer moves the sprite to the end (the top) of the new
// layer's draw list, also when the layer stays the same.
class RenderLayer : public platform::reflect::Object {
    BV_REFLECT(RenderLayer)
public:
    // Clamped.
    explicit RenderLayer(int layer = 0);

    int value() const { return value_; }
    // Fractions are cut off; text is converted; what is no number gives 0.
    void setValue(const platform::reflect::Value& layer);
    void setValue(int layer);

    // The node the sprite is filed under; empty while its entity is not drawn. Held weakly:
    // the node holds the sprite that holds this layer.
    std::weak_ptr<node::SpriteRendererNode> node;

private:
    int value_ = 0;
};

}  // namespace brenvale::objects
