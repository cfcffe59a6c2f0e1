/*
 * Registers the settings of Spring for reflection. The spawned head, the launch vector and the
 * signal are left out because they belong to the pad's time in the engine.
 */
#include "game/components/Spring.h"

#include "platform/reflect/ClassBuilder.h"

namespace game::components {

const platform::reflect::ClassInfo& Spring::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<Spring>("components::Spring")
            .field("bEnabled", &Spring::bEnabled)
            .field("springHead", &Spring::springHead)
            .field("impulse", &Spring::impulse)
            .field("sound", &Spring::sound)
            .field("specialFX", &Spring::specialFX)
            .field("bUsePreContact", &Spring::bUsePreContact)
            .build();
    // The reference stays valid after return because the record is static.
    return info;
}

}  // namespace game::components
