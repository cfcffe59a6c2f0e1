/*
 * Declares the prefab name to the reflection system, in a static record shared by all callers of
 * staticClass.
 */
#include "game/objects/SpringHeadPrefab.h"

#include "platform/reflect/ClassBuilder.h"

namespace game::objects {

const platform::reflect::ClassInfo& SpringHeadPrefab::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<SpringHeadPrefab>("objects::SpringHeadPrefab")
            .field("prefab", &SpringHeadPrefab::prefab)
            .build();
    return info;
}

}  // namespace game::objects
