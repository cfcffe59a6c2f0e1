/*
 * Holds a number within a range; setters and user entries alike pass through clamped().
 */
#include "platform/ui/Stepper.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/ImGuiSupport.h"

namespace platform::ui {

double Stepper::clamped(double value) const {
    // NaN compares false with both bounds and would pass through the clamp.
    if (std::isnan(value)) return minimum;
    // std::clamp needs ordered bounds: a minimum of 5 with a maximum of 2 gives 5.
    return std::clamp(value, minimum, std::max(minimum, maximum));
}

void Stepper::setValue(double value) {
    value_ = clamped(value);
}

void Stepper::setRange(double low, double high) {
    minimum = low;
    maximum = high;
    value_ = clamped(value_);
}

void Stepper::stepTo(double value) {
    value_ = clamped(value);
    changeSignal.dispatch();
}

void Stepper::drawControl(Frame& frame, double left, double top) {
    placeItem(left, top, width);
    double shown = value_;
    if (ImGui::InputDouble("##stepper", &shown, step, step, "%g"))
        later(frame, [this, shown] { stepTo(shown); });
}

}  // namespace platform::ui
