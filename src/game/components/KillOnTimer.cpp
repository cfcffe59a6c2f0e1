/*
 * Exposes KillOnTimer's switch, countdown and fade flag to reflection.
 */
#include "game/components/KillOnTimer.h"

#include "platform/reflect/ClassBuilder.h"

namespace game::components {

// The timer field itself is counted down, so its value here is the time left; initialTimer, the
// fade's reference, has no entry.
const platform::reflect::ClassInfo& KillOnTimer::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<KillOnTimer>("components::KillOnTimer")
            .field("bEnabled", &KillOnTimer::bEnabled)
            .field("timer", &KillOnTimer::timer)
            .field("useAlpha", &KillOnTimer::useAlpha)
            .build();
    return info;
}

}  // namespace game::components
