/*
 * Exposes Parent's two settings to reflection: the parent is named by its id, never by the link.
 */
#include "game/components/Parent.h"

#include "platform/reflect/ClassBuilder.h"

namespace game::components {

// The link and offsets are taken afresh at linking, so they have no entry.
const platform::reflect::ClassInfo& Parent::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<Parent>("components::Parent")
            .field("parent_id", &Parent::parent_id)
            .field("bInheritScale", &Parent::bInheritScale)
            .build();
    return info;
}

}  // namespace game::components
