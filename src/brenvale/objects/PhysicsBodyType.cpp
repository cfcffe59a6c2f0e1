/*
 * Describes PhysicsBodyType for reflection; its field is called "group", though the text it
 * carries is the body kind, such as "dynamic".
 */
#include "brenvale/objects/PhysicsBodyType.h"

#include "platform/reflect/ClassBuilder.h"

namespace brenvale::objects {

const platform::reflect::ClassInfo& PhysicsBodyType::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<PhysicsBodyType>("brenvale.objects::PhysicsBodyType")
            .field("group", &PhysicsBodyType::group)
            .build();
    return info;
}

}  // namespace brenvale::objects
