#pragma once

#include <string>

#include "platform/ecs/Signal.h"
#include "platform/ui/Control.h"

namespace platform::ui {

// A one-line text input that reports every change the user makes. While the user is typing into it,
// a text set by code shows once the input loses the keyboard.
class TextInput : public Control {
public:
    TextInput() = default;
    explicit TextInput(std::string text) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    void setText(std::string text);

    // The user's change: the input now holds the text.
    void type(std::string text);
    ecs::Signal<> changeSignal;

protected:
    void drawControl(Frame& frame, double left, double top) override;

private:
    std::string text_;
    std::string shown_;  // the buffer the user edits in a frame
};

}  // namespace platform::ui
