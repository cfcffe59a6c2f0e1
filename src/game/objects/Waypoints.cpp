/*
 * Registers the path class by name; its points, entity and signal are not declared as fields.
 */
#include "game/objects/Waypoints.h"

#include "platform/reflect/ClassBuilder.h"

namespace game::objects {

const platform::reflect::ClassInfo& Waypoints::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<Waypoints>("objects::Waypoints").build();
    return info;
}

}  // namespace game::objects
