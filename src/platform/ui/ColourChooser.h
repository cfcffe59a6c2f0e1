#pragma once

#include "platform/ecs/Signal.h"
#include "platform/ui/Control.h"

namespace platform::ui {

// A colour swatch that opens a picker.
class ColourChooser : public Control {
public:
    Colour colour = 0;

    // The user's pick (only the low 24 bits count).
    void pick(Colour chosen);
    ecs::Signal<> changeSignal;

protected:
    void drawControl(Frame& frame, double left, double top) override;
};

}  // namespace platform::ui
