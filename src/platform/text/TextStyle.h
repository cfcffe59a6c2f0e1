#pragma once

#include <cstdint>
#include <string>

namespace platform::text {

enum class Align { Left, Center, Right };

// A halo behind the letters, drawn as an outline of the glyphs.
struct Glow {
    uint32_t color = 0;  // 0xRRGGBB
    int thickness = 0;   // pixels around each glyph; 0 draws none
};

struct TextStyle {
    std::string font;    // key of a FontLibrary face
    int size = 12;       // pixels
    uint32_t color = 0;  // 0xRRGGBB
    bool bold = false;
    bool italic = false;
    // Where each line sits within the width of the widest line (or of the wrap width).
    Align align = Align::Left;
    // 0: lines break only at line breaks; above 0, also between words to keep lines this wide.
    int wrapWidth = 0;
    Glow glow;
};

}  // namespace platform::text
