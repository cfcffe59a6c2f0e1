/*
 * Describes CollisionGroup for reflection: its group text is reachable by the name "group", a
 * literal that does not follow a renamed member.
 */
#include "brenvale/objects/CollisionGroup.h"

#include "platform/reflect/ClassBuilder.h"

namespace brenvale::objects {

const platform::reflect::ClassInfo& CollisionGroup::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<CollisionGroup>("brenvale.objects::CollisionGroup")
            .field("group", &CollisionGroup::group)
            .build();
    return info;
}

}  // namespace brenvale::objects
