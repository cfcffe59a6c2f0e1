/*
 * Puts the entity's id and its editor lock in a field table for access by name.
 */
#include "brenvale/components/EditorProperties.h"

#include "platform/reflect/ClassBuilder.h"

namespace brenvale::components {

const platform::reflect::ClassInfo& EditorProperties::staticClass() {
    // A function-local static is initialised once, even when several threads make the first call
    // together.
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<EditorProperties>("brenvale.components::EditorProperties")
            .field("id", &EditorProperties::id)
            .field("bLocked", &EditorProperties::bLocked)
            .build();
    return info;
}

}  // namespace brenvale::components
