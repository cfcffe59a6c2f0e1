/*
 * Turns straight-alpha 8-bit pixels into premultiplied 16-bit texels. Each colour channel is
 * multiplied by the pixel's alpha and rounded to 8 bits, then rounded again to 4, and the results
 * are packed into a zero-filled block of the texture's size.
 */
#include "platform/gpu/Pixels4444.h"

#include "platform/gpu/GpuError.h"

namespace platform::gpu {

namespace {
// Rounds v / 255 × 15 to the nearest 4-bit value.
std::uint16_t to4(unsigned v) {
    // Adding 127 before the division rounds to nearest instead of down: 128 gives 2047 / 255 = 8,
    // where plain division would give 7.
    return static_cast<std::uint16_t>((v * 15 + 127) / 255);
}
}  // namespace

std::uint16_t premultiplied4(std::uint8_t channel, std::uint8_t alpha) {
    // The premultiplied value never exceeds the alpha, and rounding keeps that order.
    return to4((static_cast<unsigned>(channel) * alpha + 127) / 255);
}

std::vector<std::uint16_t> packPremultiplied4444(const ImageView& image, int width, int height) {
    if (image.width < 0 || image.height < 0 || image.width > width || image.height > height)
        throw GpuError("packPremultiplied4444: the image does not fit the texture");
    // The loops below read by width and height alone, so this check keeps them inside the pixel
    // data.
    if (image.rgba.size() != 4 * static_cast<std::size_t>(image.width) * image.height)
        throw GpuError("packPremultiplied4444: the pixels do not match the image size");
    std::vector<std::uint16_t> texels(static_cast<std::size_t>(width) * height, 0);
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* src = image.rgba.data() + 4 * static_cast<std::size_t>(y) * image.width;
        std::uint16_t* dst = texels.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < image.width; ++x, src += 4) {
            const std::uint8_t a = src[3];
            // Red takes the highest four bits and alpha the lowest: opaque red (255, 0, 0, 255)
            // packs to 0xF00F.
            dst[x] =
                static_cast<std::uint16_t>(premultiplied4(src[0], a) << 12 | premultiplied4(src[1], a) << 8 |
                                           premultiplied4(src[2], a) << 4 | to4(a));
        }
    }
    return texels;
}

}  // namespace platform::gpu
