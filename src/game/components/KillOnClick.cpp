/*
 * Exposes the effect and sound of a press on KillOnClick to reflection.
 */
#include "game/components/KillOnClick.h"

#include "platform/reflect/ClassBuilder.h"

namespace game::components {

// A function-local static is built once, on the first call, even when several threads arrive
// together.
const platform::reflect::ClassInfo& KillOnClick::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<KillOnClick>("components::KillOnClick")
            .field("specialFX", &KillOnClick::specialFX)
            .field("soundData", &KillOnClick::soundData)
            .build();
    return info;
}

}  // namespace game::components
