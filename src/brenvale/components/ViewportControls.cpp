/*
 * Gives the marker a class record without fields: its presence on an entity is all it has to say.
 */
#include "brenvale/components/ViewportControls.h"

#include "platform/reflect/ClassBuilder.h"

namespace brenvale::components {

const platform::reflect::ClassInfo& ViewportControls::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<ViewportControls>("brenvale.components::ViewportControls").build();
    return info;
}

}  // namespace brenvale::components
