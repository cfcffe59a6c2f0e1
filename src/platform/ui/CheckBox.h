#pragma once

#include <string>

#include "platform/ecs/Signal.h"
#include "platform/ui/Control.h"

namespace platform::ui {

// A box the user ticks and unticks, with an optional caption to its right.
class CheckBox : public Control {
public:
    CheckBox() = default;
    explicit CheckBox(std::string label) : label(std::move(label)) {}

    std::string label;
    bool checked = false;

    // The user's click: flips `checked`.
    void click();
    ecs::Signal<> changeSignal;

protected:
    void drawControl(Frame& frame, double left, double top) override;
};

}  // namespace platform::ui
