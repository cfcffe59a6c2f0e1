/*
 * Describes a button state switch to the reflection system: one record, built on first use, with
 * the name as its field.
 */
#include "game/objects/ButtonStateSwitcher.h"

#include "platform/reflect/ClassBuilder.h"

namespace game::objects {

const platform::reflect::ClassInfo& ButtonStateSwitcher::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<ButtonStateSwitcher>("objects::ButtonStateSwitcher")
            .field("name", &ButtonStateSwitcher::name)
            .build();
    return info;
}

}  // namespace game::objects
