#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text/FontLibrary.h"
#include "platform/text/TextStyle.h"

namespace platform::text {

// Where each line of a text goes in its bitmap. Lines break at every "\n" (a "\r" before it is
// dropped) and, with a wrap width, between words; a word wider than the wrap width alone is cut
// between characters. The box leaves room for the glow on every side.
struct TextLayout {
    struct Line {
        std::string text;
        int x = 0;  // left edge of the letters, glow excluded
        int y = 0;  // top of the line
        int width = 0;
    };
    std::vector<Line> lines;
    int width = 0;
    int height = 0;
};

// An empty text lays out as no lines in a 0 x 0 box.
TextLayout layOut(Face& face, std::string_view text, const TextStyle& style);

}  // namespace platform::text
