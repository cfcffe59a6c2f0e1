/*
 * Publishes DamageInflictor's settings for reflection, bUseAABB among them although it is only
 * saved.
 */
#include "game/components/DamageInflictor.h"

#include "platform/reflect/ClassBuilder.h"

namespace game::components {

// The previous velocity and the switch signal are run-time state and get no entry here.
const platform::reflect::ClassInfo& DamageInflictor::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<DamageInflictor>("components::DamageInflictor")
            .field("bEnabled", &DamageInflictor::bEnabled)
            .field("bUseAABB", &DamageInflictor::bUseAABB)
            .field("damageTypes", &DamageInflictor::damageTypes)
            .build();
    return info;
}

}  // namespace game::components
