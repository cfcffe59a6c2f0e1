#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::gpu {

// Borrowed 32-bit RGBA pixels, rows top-down and tightly packed (4 × width bytes a row).
struct ImageView {
    int width = 0;
    int height = 0;
    std::span<const std::uint8_t> rgba;
};

// Owned 32-bit RGBA pixels, rows top-down and tightly packed.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    ImageView view() const { return {width, height, rgba}; }
    // The four channels of pixel (x, y), counted from the top-left.
    std::span<const std::uint8_t, 4> pixel(int x, int y) const {
        return std::span<const std::uint8_t, 4>(rgba.data() + 4 * (static_cast<std::size_t>(y) * width + x),
                                                4);
    }
};

// Writes the pixels as a PNG file; throws GpuError when the file cannot be written.
void writePng(const ImageView& image, const std::string& path);
// The pixels of a PNG (or any image file SDL_image reads) held in memory; throws GpuError when the
// bytes cannot be decoded.
Image decodePng(std::string_view bytes);

}  // namespace platform::gpu
