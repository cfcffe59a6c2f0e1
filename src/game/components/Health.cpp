/*
 * Builds the reflection record of Health's hit points, kill flag and death effects.
 */
#include "game/components/Health.h"

#include "platform/reflect/ClassBuilder.h"

namespace game::components {

// The prevHealth member has no entry, so it starts at 1 whatever curHealth is set to through these
// fields.
const platform::reflect::ClassInfo& Health::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<Health>("components::Health")
            .field("maxHealth", &Health::maxHealth)
            .field("curHealth", &Health::curHealth)
            .field("bKill", &Health::bKill)
            .field("killFX", &Health::killFX)
            .field("killSound", &Health::killSound)
            .build();
    return info;
}

}  // namespace game::components
