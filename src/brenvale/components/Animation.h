#pragma once

#include <limits>
#include <memory>
#include <string>

#include "brenvale/components/SwitchCommand.h"
#include "brenvale/objects/AnimController.h"
#include "brenvale/objects/AnimControllerState.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/Signal.h"
#include "platform/reflect/Object.h"

namespace brenvale::components {

// Plays one label of an animation controller on the entity's sprite, as a flip-book.
class Animation : public platform::reflect::Object {
    BV_REFLECT(Animation)
public:
    // Holds a fresh state from the start, so that scripts can subscribe to its end signal
    // in their init whatever the order in which systems see a joining entity.
    Animation();

    // Shared by every sprite animating the same asset; filled by the animation system when none.
    std::shared_ptr<objects::AnimController> animator;
    std::shared_ptr<objects::AnimControllerState> animatorState;
    // Seconds per frame. While unset (NaN) or not above 0 the animation never advances.
    double framerate = std::numeric_limits<double>::quiet_NaN();
    // Start again at frame 0 after the last frame.
    bool bLoop = false;
    bool bPaused = false;

    // "on/off" pauses or resumes; "idle/off" swaps the "idle" and "off" labels
    SwitchSignal switchSignal;
};

}  // namespace brenvale::components
