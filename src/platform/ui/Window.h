#pragma once

#include <optional>
#include <string>

#include "platform/ui/Panel.h"

namespace platform::ui {

// A top-level window of the Gui: a title bar with the title and an optional title-bar colour, at a
// fixed position and size (x, y, width, height in window pixels); the user cannot move, resize or
// fold it. Its children form the content area below the title bar, placed from the area's top-left.
class Window : public Panel {
public:
    std::string title;
    std::optional<Colour> titleColour;

    // The content area's size: the window's less its title bar and the padding around the area.
    double contentWidth() const;
    double contentHeight() const;
    static constexpr double titleBarHeight = 15;
    static constexpr double padding = 2;

    // Part of the Gui's frame: draws the window as a top-level ImGui window.
    void drawWindow(Frame& frame);
};

}  // namespace platform::ui
