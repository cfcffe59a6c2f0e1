/*
 * Builds the reflection record of a button operation once, on the first call, and exposes its name
 * as the single field.
 */
#include "game/objects/ButtonFunction.h"

#include "platform/reflect/ClassBuilder.h"

namespace game::objects {

const platform::reflect::ClassInfo& ButtonFunction::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<ButtonFunction>("objects::ButtonFunction")
            .field("name", &ButtonFunction::name)
            .build();
    return info;
}

}  // namespace game::objects
