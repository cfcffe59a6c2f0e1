/*
 * Registers the body type and the rotation switch. The body handle and localCOM are not fields, as
 * they have meaning only for one body in the running world.
 */
#include "brenvale/components/RigidBody.h"

#include "platform/reflect/ClassBuilder.h"

namespace brenvale::components {

const platform::reflect::ClassInfo& RigidBody::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<RigidBody>("brenvale.components::RigidBody")
            .field("type", &RigidBody::type)
            .field("bAllowRotation", &RigidBody::bAllowRotation)
            .build();
    return info;
}

}  // namespace brenvale::components
