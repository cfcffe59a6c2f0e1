#pragma once

#include <array>
#include <cstdint>
#include <limits>

#include "platform/ecs/Signal.h"
#include "platform/reflect/Object.h"

namespace brenvale::components {

// One touch slot: x, y in render coordinates, kept after the finger leaves.
struct MobileTouch {
    bool active = false;
    double x = 0;
    double y = 0;
};

// The one input record of a state, kept up to date by the input system. Never written to
// scene documents.
class InputHandler : public platform::reflect::Object {
    BV_REFLECT(InputHandler)
public:
    using KeySignal = platform::ecs::Signal<uint32_t>;

    static constexpr int numKeys = 256;
    static constexpr int numTouches = 32;
    static constexpr int32_t keyUp = -1;

    InputHandler() { keys.fill(keyUp); }

    // By key code: -1 while up, 0 when it goes down, then one more every frame it is held.
    std::array<int32_t, numKeys> keys;
    // A key that was up goes down; auto-repeat does not send it again.
    KeySignal keyDownSignal;
    // Every release, of keys without a counter too.
    KeySignal keyUpSignal;
    platform::ecs::Signal<> mouseDownSignal;
    platform::ecs::Signal<> mouseUpSignal;

    // The timers are 0 at each press and release of their button and count the frames it is
    // then held. Unset (NaN) until the first press: every comparison with them fails.
    bool mouseIsDown = false;
    double mouseDownTimer = std::numeric_limits<double>::quiet_NaN();
    bool rightMouseIsDown = false;
    double rightMouseDownTimer = std::numeric_limits<double>::quiet_NaN();
    bool middleMouseIsDown = false;
    double middleMouseDownTimer = std::numeric_limits<double>::quiet_NaN();

    // The pointer in render and in world coordinates.
    double mouseX = 0;
    double mouseY = 0;
    double mouseWorldX = 0;
    double mouseWorldY = 0;
    // The stage position in device pixels beyond the render size in render units: on a
    // scaled screen this is not the picture's edge.
    bool mouseIsOutside = false;

    // The phone's search key.
    KeySignal mobileKeyDownSignal;
    std::array<MobileTouch, numTouches> mobileTouches{};
};

}  // namespace brenvale::components
