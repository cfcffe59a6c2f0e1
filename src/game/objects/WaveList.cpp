/*
 * Gives the wave list a reflection record with a name and no field for its flat list.
 */
#include "game/objects/WaveList.h"

#include "platform/reflect/ClassBuilder.h"

namespace game::objects {

const platform::reflect::ClassInfo& WaveList::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<WaveList>("objects::WaveList").build();
    return info;
}

}  // namespace game::objects
