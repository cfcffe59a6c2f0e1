/*
 * Registers PointsArray with an empty field list, so a walk over reflected fields finds no corner
 * coordinates.
 */
#include "brenvale/objects/PointsArray.h"

#include "platform/reflect/ClassBuilder.h"

namespace brenvale::objects {

const platform::reflect::ClassInfo& PointsArray::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<PointsArray>("brenvale.objects::PointsArray").build();
    return info;
}

}  // namespace brenvale::objects
