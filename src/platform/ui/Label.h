#pragma once

#include <optional>
#include <string>

#include "platform/ui/Control.h"

namespace platform::ui {

// One line of text on an optional background, fitted to the label's width when it has one (FittedText).
// A marked label stands out (for a field whose value differs from its template's, for instance). A centred
// label centres its text across its width.
class Label : public Control {
public:
    Label() = default;
    explicit Label(std::string text) : text(std::move(text)) {}

    std::string text;
    std::optional<Colour> textColour;
    std::optional<Colour> background;
    bool marked = false;
    bool centred = false;

protected:
    void drawControl(Frame& frame, double left, double top) override;
};

}  // namespace platform::ui
