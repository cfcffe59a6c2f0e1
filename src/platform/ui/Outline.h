#pragma once

#include "platform/ui/Control.h"

namespace platform::ui {

// The outline of the control's rectangle, `thickness` pixels wide, inside the rectangle; takes no
// action.
class Outline : public Control {
public:
    Colour colour = 0xFFFFFF;
    float alpha = 1;
    double thickness = 1;

protected:
    void drawControl(Frame& frame, double left, double top) override;
};

}  // namespace platform::ui
