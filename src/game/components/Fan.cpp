/*
 * Publishes Fan's switch, giver prefab and push for reflection.
 */
#include "game/components/Fan.h"

#include "platform/reflect/ClassBuilder.h"

namespace game::components {

// The prefab is listed but the entity spawned from it is not: that one exists only while the fan
// is in the engine.
const platform::reflect::ClassInfo& Fan::staticClass() {
    static const platform::reflect::ClassInfo info = platform::reflect::ClassBuilder<Fan>("components::Fan")
                                                         .field("bEnabled", &Fan::bEnabled)
                                                         .field("impulseGiver", &Fan::impulseGiver)
                                                         .field("impulse", &Fan::impulse)
                                                         .build();
    return info;
}

}  // namespace game::components
