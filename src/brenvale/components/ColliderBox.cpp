/*
 * Describes the box collider's size, offset, sensor flag, id and material for reflection.
 */
#include "brenvale/components/ColliderBox.h"

#include "platform/reflect/ClassBuilder.h"

namespace brenvale::components {

const platform::reflect::ClassInfo& ColliderBox::staticClass() {
    // A function-local static is built once, on the first call, and lives until the program ends,
    // so callers can keep its address.
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<ColliderBox>("brenvale.components::ColliderBox")
            .field("bTrigger", &ColliderBox::bTrigger)
            .field("id", &ColliderBox::id)
            .field("width", &ColliderBox::width)
            .field("height", &ColliderBox::height)
            .field("offset_x", &ColliderBox::offset_x)
            .field("offset_y", &ColliderBox::offset_y)
            .field("material", &ColliderBox::material)
            .build();
    return info;
}

}  // namespace brenvale::components
