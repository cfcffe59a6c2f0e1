/*
 * Exposes both velocity components of ConstantMover to reflection, which is its whole state.
 */
#include "game/components/ConstantMover.h"

#include "platform/reflect/ClassBuilder.h"

namespace game::components {

// The record has static storage, so the returned reference stays valid between calls.
const platform::reflect::ClassInfo& ConstantMover::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<ConstantMover>("components::ConstantMover")
            .field("velX", &ConstantMover::velX)
            .field("velY", &ConstantMover::velY)
            .build();
    return info;
}

}  // namespace game::components
