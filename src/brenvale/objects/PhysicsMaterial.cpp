/*
 * Describes PhysicsMaterial for reflection with the preset name alone; the numbers behind data are
 * not registered, so field access by name misses them.
 */
#include "brenvale/objects/PhysicsMaterial.h"

#include "platform/reflect/ClassBuilder.h"

namespace brenvale::objects {

const platform::reflect::ClassInfo& PhysicsMaterial::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<PhysicsMaterial>("brenvale.objects::PhysicsMaterial")
            .field("prefab", &PhysicsMaterial::prefab)
            .build();
    return info;
}

}  // namespace brenvale::objects
