/*
 * Publishes the effect's group name as a reflected field of a class record built on first use.
 */
#include "game/objects/SpecialFX.h"

#include "platform/reflect/ClassBuilder.h"

namespace game::objects {

const platform::reflect::ClassInfo& SpecialFX::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<SpecialFX>("objects::SpecialFX")
            .field("group", &SpecialFX::group)
            .build();
    return info;
}

}  // namespace game::objects
