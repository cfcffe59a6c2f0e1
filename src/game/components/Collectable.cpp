/*
 * Builds, on first use, the reflection record that pairs Collectable's four data members with
 * their names, including the amount that drops to 0 once it is collected.
 */
#include "game/components/Collectable.h"

#include "platform/reflect/ClassBuilder.h"

namespace game::components {

const platform::reflect::ClassInfo& Collectable::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<Collectable>("components::Collectable")
            .field("type", &Collectable::type)
            .field("amount", &Collectable::amount)
            .field("collectedFX", &Collectable::collectedFX)
            .field("soundData", &Collectable::soundData)
            .build();
    return info;
}

}  // namespace game::components
