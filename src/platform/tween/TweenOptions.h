#pragma once

#include <functional>

#include "platform/tween/Easing.h"

namespace platform::tween {

// One animated number: where it lives inside the target and where it goes.
struct Field {
    double* ptr;
    double end;
};

struct TweenOptions {
    // Seconds from the call until the tween begins and reads its start values.
    double delay = 0.0;
    Easing easing = Easing::expoOut;
    // Runs once after the last pass has written its final values; never for a
    // tween that is stopped or whose target is gone.
    std::function<void()> onComplete = {};
    // The tween plays repeat + 1 passes; the delay comes once, before the first.
    int repeat = 0;
    // Every second pass plays the one before it backwards in time.
    bool reflect = false;
    // Stop, at the call, every earlier tween of the same target that animates
    // any of the same fields.
    bool overwrite = true;
};

}  // namespace platform::tween
