#pragma once

#include "platform/ui/Panel.h"

namespace platform::ui {

// A panel that stacks its visible children from its top down, `spacing` apart, each at x 0, and is as
// high as the stack. layout() places them at once; every frame does it again, so children that
// change their height are stacked anew.
class VBox : public Panel {
public:
    double spacing = 0;
    void layout();

protected:
    void drawControl(Frame& frame, double left, double top) override;
};

}  // namespace platform::ui
