#pragma once

#include <cstdint>

#include "platform/ecs/Signal.h"
#include "platform/ui/Control.h"

namespace platform::ui {

// A rectangle of a GPU texture shown at the control's size, and a surface the user presses.
// The texture's pixels are premultiplied by alpha unless told otherwise, as the engine's atlases are.
class Picture : public Control {
public:
    // The GL texture name; 0 draws nothing and still takes presses.
    std::uint32_t texture = 0;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    bool premultiplied = true;

    // The user's press, at a point of the picture (pixels from its top-left).
    void press(double atX, double atY);
    ecs::Signal<double, double> pressSignal;

protected:
    void drawControl(Frame& frame, double left, double top) override;
};

}  // namespace platform::ui
