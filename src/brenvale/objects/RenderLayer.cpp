/*
 * Keeps a sprite's layer number in step with the draw list it is filed in. Generic writes arrive
 * through the reflected "value" field, are reduced to an int and then take the same path as direct
 * calls, which clamps the number and refiles the node.
 */
#include "brenvale/objects/RenderLayer.h"

#include <cmath>

#include "brenvale/node/SpriteRendererNode.h"
#include "brenvale/systems/SpriteRendererSystem.h"

namespace brenvale::objects {

using systems::SpriteRendererSystem;

namespace {

// Whole layers only; values beyond int stay beyond every layer and clamp there.
int toLayer(double n) {
    if (std::isnan(n)) return 0;
    // 2.9 gives 2 and -0.5 gives -1. Limiting large values first matters because casting a double
    // outside int's range is undefined.
    return n < 0 ? -1 : n >= 1e9 ? 1000000000 : static_cast<int>(n);
}

}  // namespace

const platform::reflect::ClassInfo& RenderLayer::staticClass() {
    static const platform::reflect::ClassInfo info = [] {
        // Described by hand, since a plain member field would bypass the refiling in setValue.
        platform::reflect::FieldInfo value;
        value.name = "value";
        value.typeKey = "int";
        value.get = [](const platform::reflect::Object& o) {
            return platform::reflect::Value(static_cast<int32_t>(static_cast<const RenderLayer&>(o).value()));
        };
        value.set = [](platform::reflect::Object& o, const platform::reflect::Value& v) {
            static_cast<RenderLayer&>(o).setValue(v);
            return true;
        };
        return platform::reflect::ClassInfo(
            "brenvale.objects::RenderLayer", nullptr,
            [] {
                return std::static_pointer_cast<platform::reflect::Object>(std::make_shared<RenderLayer>());
            },
            {std::move(value)}, {});
    }();
    return info;
}

RenderLayer::RenderLayer(int layer) : value_(SpriteRendererSystem::checkRenderLayer(layer)) {}

void RenderLayer::setValue(const platform::reflect::Value& layer) {
    setValue(toLayer(layer.isInt() ? layer.asInt() : layer.toNumber()));
}

void RenderLayer::setValue(int layer) {
    const auto filed = node.lock();
    // Must precede the assignment: the node leaves its list while value_ still names the old
    // layer.
    if (filed) SpriteRendererSystem::removeNodeFromSpriteList(filed);
    value_ = SpriteRendererSystem::checkRenderLayer(layer);
    if (filed) SpriteRendererSystem::addNodeToSpriteList(filed);
}

}  // namespace brenvale::objects
