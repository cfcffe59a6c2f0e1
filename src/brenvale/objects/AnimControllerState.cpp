/*
 * Registers the two reflected fields of AnimControllerState; time and endAnimSignal stay out.
 */
#include "brenvale/objects/AnimControllerState.h"

#include "platform/reflect/ClassBuilder.h"

namespace brenvale::objects {

const platform::reflect::ClassInfo& AnimControllerState::staticClass() {
    // Built on the first call and shared afterwards, so the reference stays valid until program
    // exit.
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<AnimControllerState>("brenvale.objects::AnimControllerState")
            .field("label", &AnimControllerState::label)
            .field("frame", &AnimControllerState::frame)
            .build();
    return info;
}

}  // namespace brenvale::objects
