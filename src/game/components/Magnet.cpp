/*
 * Exposes Magnet's switch, pull, radius and falloff choice to reflection.
 */
#include "game/components/Magnet.h"

#include "platform/reflect/ClassBuilder.h"

namespace game::components {

// The switch signal has no entry; what it toggles is held in bEnabled, which does have one.
const platform::reflect::ClassInfo& Magnet::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<Magnet>("components::Magnet")
            .field("bEnabled", &Magnet::bEnabled)
            .field("impulse", &Magnet::impulse)
            .field("radius", &Magnet::radius)
            .field("bConstant", &Magnet::bConstant)
            .build();
    return info;
}

}  // namespace game::components
