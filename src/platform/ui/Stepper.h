#pragma once

#include <limits>

#include "platform/ecs/Signal.h"
#include "platform/ui/Control.h"

namespace platform::ui {

// A number with step buttons, kept between its minimum and its maximum.
class Stepper : public Control {
public:
    double minimum = -std::numeric_limits<double>::max();
    double maximum = std::numeric_limits<double>::max();
    double step = 1;

    double value() const { return value_; }
    // Clamped; NaN is taken as the minimum.
    void setValue(double value);
    void setRange(double low, double high);

    // The user's entry or step: the stepper now holds the value, clamped.
    void stepTo(double value);
    ecs::Signal<> changeSignal;

protected:
    void drawControl(Frame& frame, double left, double top) override;

private:
    double clamped(double value) const;
    double value_ = 0;
};

}  // namespace platform::ui
