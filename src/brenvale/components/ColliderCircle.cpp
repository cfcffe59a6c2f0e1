/*
 * Describes the circle collider for reflection, with one radius as its size.
 */
#include "brenvale/components/ColliderCircle.h"

#include "platform/reflect/ClassBuilder.h"

namespace brenvale::components {

const platform::reflect::ClassInfo& ColliderCircle::staticClass() {
    // The string names are separate from the member names: renaming a member leaves its string as
    // it was, and the compiler does not compare the two.
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<ColliderCircle>("brenvale.components::ColliderCircle")
            .field("bTrigger", &ColliderCircle::bTrigger)
            .field("id", &ColliderCircle::id)
            .field("radius", &ColliderCircle::radius)
            .field("offset_x", &ColliderCircle::offset_x)
            .field("offset_y", &ColliderCircle::offset_y)
            .field("material", &ColliderCircle::material)
            .build();
    return info;
}

}  // namespace brenvale::components
