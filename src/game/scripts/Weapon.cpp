/*
 * Registers the abstract weapon type under its script name, on the common script base and with no
 * fields of its own.
 */
#include "game/scripts/Weapon.h"

#include "platform/reflect/ClassBuilder.h"

namespace game::scripts {

const platform::reflect::ClassInfo& Weapon::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<Weapon>("scripts::Weapon")
            .base<brenvale::scripts::MonoBehaviour>()
            .build();
    return info;
}

}  // namespace game::scripts
