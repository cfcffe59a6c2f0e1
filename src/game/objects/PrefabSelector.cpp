/*
 * Makes the chosen prefab's name reachable by reflection, through a class record that lives until
 * the program ends.
 */
#include "game/objects/PrefabSelector.h"

#include "platform/reflect/ClassBuilder.h"

namespace game::objects {

const platform::reflect::ClassInfo& PrefabSelector::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<PrefabSelector>("objects::PrefabSelector")
            .field("prefab", &PrefabSelector::prefab)
            .build();
    return info;
}

}  // namespace game::objects
