/*
 * Registers the class without fields, so its two lists do not show up in the reflection record.
 */
#include "game/objects/SwitchData.h"

#include "platform/reflect/ClassBuilder.h"

namespace game::objects {

const platform::reflect::ClassInfo& SwitchData::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<SwitchData>("objects::SwitchData").build();
    return info;
}

}  // namespace game::objects
