/*
 * Computes easing ratios from closed formulas, with no state. ease() settles both ends before it
 * picks a curve, so the formulas only need to be right strictly between 0 and 1.
 */
#include "platform/tween/Easing.h"

#include <cmath>
#include <numbers>

namespace platform::tween {

namespace {

// A decaying sine of the given period that starts at 0 and settles on 1; the
// offset of a quarter period makes it start at 0.
double elasticOutCurve(double k, double period) {
    return 1.0 + std::exp2(-10.0 * k) * std::sin(2.0 * std::numbers::pi * (k - period / 4.0) / period);
}

// The out curve turned half around: it swings near the start instead of the end.
double elasticInCurve(double k, double period) {
    return 1.0 - elasticOutCurve(1.0 - k, period);
}

}  // namespace

double ease(Easing easing, double k) {
    // Written as a negation so that NaN also gives 0.
    if (!(k > 0.0)) return 0.0;
    if (k >= 1.0) return 1.0;
    switch (easing) {
        case Easing::linear:
            return k;
        case Easing::quadIn:
            return k * k;
        case Easing::quadOut:
            return k * (2.0 - k);
        case Easing::quadInOut:
            return k < 0.5 ? 2.0 * k * k : 1.0 - 2.0 * (1.0 - k) * (1.0 - k);
        case Easing::expoIn:
            return std::exp2(10.0 * (k - 1.0));
        case Easing::expoOut:
            return 1.0 - std::exp2(-10.0 * k);
        case Easing::elasticIn:
            return elasticInCurve(k, 0.4);
        case Easing::elasticOut:
            return elasticOutCurve(k, 0.4);
        case Easing::elasticInOut:
            // Each half runs one curve at double speed and half height; they meet at 0.5.
            return k < 0.5 ? 0.5 * elasticInCurve(2.0 * k, 0.45)
                           : 0.5 + 0.5 * elasticOutCurve(2.0 * k - 1.0, 0.45);
        case Easing::backOut: {
            constexpr double overshoot = 1.70158;
            const double u = k - 1.0;
            // Rises above 1 before settling: the peak is about 1.1, near k = 0.58.
            return 1.0 + (overshoot + 1.0) * u * u * u + overshoot * u * u;
        }
    }
    return k;
}

}  // namespace platform::tween
