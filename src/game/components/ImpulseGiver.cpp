/*
 * Exposes ImpulseGiver's settings to reflection, leaving its run-time state out.
 */
#include "game/components/ImpulseGiver.h"

#include "platform/reflect/ClassBuilder.h"

namespace game::components {

// Here impulseValue is the configured length of the push, while the vector named impulse is the
// last push given and so has no entry.
const platform::reflect::ClassInfo& ImpulseGiver::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<ImpulseGiver>("components::ImpulseGiver")
            .field("bUseAnim", &ImpulseGiver::bUseAnim)
            .field("impulseValue", &ImpulseGiver::impulseValue)
            .field("bEnabled", &ImpulseGiver::bEnabled)
            .field("specialFX", &ImpulseGiver::specialFX)
            .field("soundData", &ImpulseGiver::soundData)
            .build();
    return info;
}

}  // namespace game::components
