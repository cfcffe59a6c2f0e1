/*
 * Describes the polygon collider for reflection; its size comes from pointsArray, not from a width
 * or radius.
 */
#include "brenvale/components/ColliderPolygon.h"

#include "platform/reflect/ClassBuilder.h"

namespace brenvale::components {

const platform::reflect::ClassInfo& ColliderPolygon::staticClass() {
    // pointsArray and material are shared pointers to objects, unlike the plain values before
    // them, and each has a codec in registerEngineClasses.
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<ColliderPolygon>("brenvale.components::ColliderPolygon")
            .field("bTrigger", &ColliderPolygon::bTrigger)
            .field("id", &ColliderPolygon::id)
            .field("offset_x", &ColliderPolygon::offset_x)
            .field("offset_y", &ColliderPolygon::offset_y)
            .field("pointsArray", &ColliderPolygon::pointsArray)
            .field("material", &ColliderPolygon::material)
            .build();
    return info;
}

}  // namespace brenvale::components
