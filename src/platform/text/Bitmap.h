#pragma once

#include <cstdint>
#include <vector>

namespace platform::text {

// Straight-alpha pixels, 4 bytes each in the order R, G, B, A, rows top-down and tightly packed.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    const uint8_t* pixel(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

}  // namespace platform::text
