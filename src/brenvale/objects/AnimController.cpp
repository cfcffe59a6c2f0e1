/*
 * Describes AnimController for reflection with asset as its one field; labels and labelsLDS are
 * not registered, so a walk over the fields misses them.
 */
#include "brenvale/objects/AnimController.h"

#include "platform/reflect/ClassBuilder.h"

namespace brenvale::objects {

const platform::reflect::ClassInfo& AnimController::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<AnimController>("brenvale.objects::AnimController")
            .field("asset", &AnimController::asset)
            .build();
    return info;
}

}  // namespace brenvale::objects
