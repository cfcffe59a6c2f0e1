/*
 * Exposes ImpulseGainer's switch, push and limit to reflection.
 */
#include "game/components/ImpulseGainer.h"

#include "platform/reflect/ClassBuilder.h"

namespace game::components {

// The limit is listed so that it can be saved and shown; it does not cap the push, which impulseX
// and impulseY alone describe.
const platform::reflect::ClassInfo& ImpulseGainer::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<ImpulseGainer>("components::ImpulseGainer")
            .field("bEnabled", &ImpulseGainer::bEnabled)
            .field("impulseX", &ImpulseGainer::impulseX)
            .field("impulseY", &ImpulseGainer::impulseY)
            .field("limit", &ImpulseGainer::limit)
            .build();
    return info;
}

}  // namespace game::components
