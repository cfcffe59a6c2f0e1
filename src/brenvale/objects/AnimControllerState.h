#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/ecs/Entity.h"
#include "platform/ecs/Signal.h"
#include "platform/reflect/Object.h"

namespace brenvale::objects {

// Where one sprite's animation stands: the label played, the frame within it and the time
// gathered toward the next frame. Only label and frame are saved.
class AnimControllerState : public platform::reflect::Object {
    BV_REFLECT(AnimControllerState)
public:
    // (the animated entity, the label that ended)
    using EndSignal = platform::ecs::Signal<std::shared_ptr<platform::ecs::Entity>, std::string>;

    std::string label;
    // 0 to the label's last frame.
    int32_t frame = 0;
    // Seconds.
    double time = 0;
    // A label that does not loop has reached its last frame.
    EndSignal endAnimSignal;
};

}  // namespace brenvale::objects
