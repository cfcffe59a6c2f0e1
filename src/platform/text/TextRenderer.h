#pragma once

#include <string_view>

#include "platform/text/Bitmap.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextStyle.h"

namespace platform::text {

struct TextSize {
    int width = 0;
    int height = 0;
    bool operator==(const TextSize&) const = default;
};

// The text's letters on a transparent bitmap exactly as large as measureText() says, the glow
// behind every line. An empty text, or a font key without a face, gives one transparent pixel.
Bitmap renderText(FontLibrary& fonts, std::string_view text, const TextStyle& style);

// The size renderText() would draw, without drawing; 0 x 0 for an empty text or an unknown font.
TextSize measureText(FontLibrary& fonts, std::string_view text, const TextStyle& style);

}  // namespace platform::text
