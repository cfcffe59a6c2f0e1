/*
 * Exposes the impulse threshold and the sound of CollisionSound to reflection.
 */
#include "game/components/CollisionSound.h"

#include "platform/reflect/ClassBuilder.h"

namespace game::components {

const platform::reflect::ClassInfo& CollisionSound::staticClass() {
    // The previous velocity is left out: it is carried from frame to frame, not a setting.
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<CollisionSound>("components::CollisionSound")
            .field("minImpulse", &CollisionSound::minImpulse)
            .field("sound", &CollisionSound::sound)
            .build();
    return info;
}

}  // namespace game::components
