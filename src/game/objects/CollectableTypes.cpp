/*
 * Registers the class for reflection under its name alone; neither list is declared as a field.
 */
#include "game/objects/CollectableTypes.h"

#include "platform/reflect/ClassBuilder.h"

namespace game::objects {

const platform::reflect::ClassInfo& CollectableTypes::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<CollectableTypes>("objects::CollectableTypes").build();
    return info;
}

}  // namespace game::objects
