#pragma once

#include <string>

#include "platform/ecs/Signal.h"
#include "platform/ui/Control.h"

namespace platform::ui {

// A push button with a caption, as wide and high as the control (its caption's size when 0); a caption
// wider than the button is fitted to it (FittedText). A toggle
// button stays pushed (selected) from one click to the next.
class Button : public Control {
public:
    Button() = default;
    explicit Button(std::string label) : label(std::move(label)) {}

    std::string label;
    bool toggle = false;
    bool selected = false;

    // The user's click: a toggle flips `selected` first.
    void click();
    ecs::Signal<> clickSignal;

protected:
    void drawControl(Frame& frame, double left, double top) override;
};

}  // namespace platform::ui
