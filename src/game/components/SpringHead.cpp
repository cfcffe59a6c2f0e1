/*
 * Gives SpringHead a class record without fields: its pad link and its signal exist only at run
 * time.
 */
#include "game/components/SpringHead.h"

#include "platform/reflect/ClassBuilder.h"

namespace game::components {

const platform::reflect::ClassInfo& SpringHead::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<SpringHead>("components::SpringHead").build();
    return info;
}

}  // namespace game::components
