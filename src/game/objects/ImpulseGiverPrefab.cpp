/*
 * Registers the prefab name as a reflected field; the class record is built once and returned by
 * reference from then on.
 */
#include "game/objects/ImpulseGiverPrefab.h"

#include "platform/reflect/ClassBuilder.h"

namespace game::objects {

const platform::reflect::ClassInfo& ImpulseGiverPrefab::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<ImpulseGiverPrefab>("objects::ImpulseGiverPrefab")
            .field("prefab", &ImpulseGiverPrefab::prefab)
            .build();
    return info;
}

}  // namespace game::objects
