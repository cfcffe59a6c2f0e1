/*
 * Publishes DamageReceiver's switch and damage list for reflection.
 */
#include "game/components/DamageReceiver.h"

#include "platform/reflect/ClassBuilder.h"

namespace game::components {

// None of the four signals is a field: they carry events between entities and hold no setting.
const platform::reflect::ClassInfo& DamageReceiver::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<DamageReceiver>("components::DamageReceiver")
            .field("bEnabled", &DamageReceiver::bEnabled)
            .field("damageTypes", &DamageReceiver::damageTypes)
            .build();
    return info;
}

}  // namespace game::components
