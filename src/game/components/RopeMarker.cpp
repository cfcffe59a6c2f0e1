/*
 * Gives RopeMarker a reflected class record with no fields, as the component carries no data and
 * matters only by its presence.
 */
#include "game/components/RopeMarker.h"

#include "platform/reflect/ClassBuilder.h"

namespace game::components {

const platform::reflect::ClassInfo& RopeMarker::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<RopeMarker>("components::RopeMarker").build();
    return info;
}

}  // namespace game::components
