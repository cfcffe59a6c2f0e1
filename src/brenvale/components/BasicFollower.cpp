/*
 * Describes the follower's settings for reflection: whom to follow, the offset and the ignored
 * axes.
 */
#include "brenvale/components/BasicFollower.h"

#include "platform/reflect/ClassBuilder.h"

namespace brenvale::components {

const platform::reflect::ClassInfo& BasicFollower::staticClass() {
    // The entity pointer is left out because the follower system finds it at run time from
    // followId.
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<BasicFollower>("brenvale.components::BasicFollower")
            .field("followId", &BasicFollower::followId)
            .field("offsetX", &BasicFollower::offsetX)
            .field("offsetY", &BasicFollower::offsetY)
            .field("ignoreX", &BasicFollower::ignoreX)
            .field("ignoreY", &BasicFollower::ignoreY)
            .build();
    return info;
}

}  // namespace brenvale::components
