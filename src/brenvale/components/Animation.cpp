/*
 * Describes Animation's fields for reflection and gives each new instance its own state object.
 */
#include "brenvale/components/Animation.h"

#include "platform/reflect/ClassBuilder.h"

namespace brenvale::components {

Animation::Animation() : animatorState(std::make_shared<objects::AnimControllerState>()) {}

const platform::reflect::ClassInfo& Animation::staticClass() {
    // Built on the first call and shared afterwards. switchSignal is left out, so it is not a
    // field to code that reads this description.
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<Animation>("brenvale.components::Animation")
            .field("animator", &Animation::animator)
            .field("animatorState", &Animation::animatorState)
            .field("framerate", &Animation::framerate)
            .field("bLoop", &Animation::bLoop)
            .field("bPaused", &Animation::bPaused)
            .build();
    return info;
}

}  // namespace brenvale::components
