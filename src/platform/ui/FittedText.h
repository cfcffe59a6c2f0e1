#pragma once

#include <string>

namespace platform::ui {

// A caption made to fit a room of some pixels: drawn at the kit's font size when it fits, else smaller
// down to `smallest` of it (smaller is no longer readable), and what is still too wide cut short with "...",
// so that a long name never runs into the control beside it and a cut one shows that it is cut. Needs the
// kit's frame context.
struct FittedText {
    static constexpr float smallest = 0.7f;

    std::string text;
    // Of the kit's font size.
    float scale = 1;
};

FittedText fitText(const std::string& text, double room);

}  // namespace platform::ui
