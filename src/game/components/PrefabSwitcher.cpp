/*
 * Describes PrefabSwitcher to the reflection system: what to change to, the effect and sound, and
 * what the replacement keeps. The switch signal is run-time only and is not registered.
 */
#include "game/components/PrefabSwitcher.h"

#include "platform/reflect/ClassBuilder.h"

namespace game::components {

const platform::reflect::ClassInfo& PrefabSwitcher::staticClass() {
    // The name given here omits the game namespace, so it differs from the C++ qualified name.
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<PrefabSwitcher>("components::PrefabSwitcher")
            .field("changeTo", &PrefabSwitcher::changeTo)
            .field("bRepeat", &PrefabSwitcher::bRepeat)
            .field("specialFX", &PrefabSwitcher::specialFX)
            .field("soundData", &PrefabSwitcher::soundData)
            .field("bKeepRotation", &PrefabSwitcher::bKeepRotation)
            .field("bKeepPhysics", &PrefabSwitcher::bKeepPhysics)
            .build();
    return info;
}

}  // namespace game::components
