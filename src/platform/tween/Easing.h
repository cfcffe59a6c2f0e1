#pragma once

namespace platform::tween {

// The curve that maps a pass position k in [0, 1] to the share of the way from
// the start value to the end value. Every curve is exactly 0 at k = 0 and
// exactly 1 at k = 1, whatever its formula gives there, so a finished pass
// always lands on its end value.
enum class Easing {
    linear,
    quadIn,
    quadOut,
    quadInOut,
    expoIn,
    expoOut,
    elasticIn,
    elasticOut,
    elasticInOut,
    backOut,
};

// k outside [0, 1] is clamped.
double ease(Easing easing, double k);

}  // namespace platform::tween
