/*
 * Checks the packing of RGBA bytes into 16-bit texels: colour is premultiplied by alpha, rounded
 * to four bits, and placed in a texture that may be larger than the picture.
 */
#include "platform/gpu/Pixels4444.h"

#include <gtest/gtest.h>

#include "platform/gpu/GpuError.h"

namespace platform::gpu {
namespace {

struct PackCase {
    std::array<std::uint8_t, 4> rgba;
    // Red is the top four bits, then green, blue and alpha: 0x8008 is red 8 and alpha 8.
    std::uint16_t packed;
};

const PackCase packCases[] = {
    {{255, 255, 255, 255}, 0xffff},
    {{0, 0, 0, 0}, 0x0000},
    {{255, 255, 255, 0}, 0x0000},  // colour under zero alpha is gone
    {{255, 0, 0, 128}, 0x8008},    // premultiplied first: 8/15 red, not 15/15
    {{255, 128, 0, 255}, 0xf800 | 0x00f},
    {{8, 9, 0, 255}, 0x0100 | 0x00f},  // 8 × 15 / 255 = 0.47 rounds down, 9 rounds up
    {{200, 100, 50, 51}, 0x2113},      // 40, 20, 10, 51 → 2.35, 1.18, 0.59, 3
};

TEST(Pixels4444, PremultipliesThenRoundsToFourBits) {
    for (const auto& c : packCases) {
        const ImageView image{1, 1, c.rgba};
        EXPECT_EQ(packPremultiplied4444(image, 1, 1)[0], c.packed)
            << int(c.rgba[0]) << "," << int(c.rgba[1]) << "," << int(c.rgba[2]) << "," << int(c.rgba[3]);
    }
}

TEST(Pixels4444, ColourNeverExceedsAlpha) {
    // The bound is alpha itself rounded to four bits: for a = 128, (1920 + 127) / 255 gives 8.
    for (int a = 0; a < 256; ++a)
        for (int c = 0; c < 256; ++c)
            ASSERT_LE(premultiplied4(std::uint8_t(c), std::uint8_t(a)), (a * 15 + 127) / 255)
                << c << "," << a;
}

TEST(Pixels4444, ThePictureSitsTopLeftInATransparentMargin) {
    const std::vector<std::uint8_t> pixels(3 * 2 * 4, 255);
    const auto texels = packPremultiplied4444({3, 2, pixels}, 4, 4);
    ASSERT_EQ(texels.size(), 16u);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(texels[4 * y + x], x < 3 && y < 2 ? 0xffff : 0) << x << "," << y;
    EXPECT_THROW(packPremultiplied4444({3, 2, pixels}, 2, 4), GpuError);
    // Three rows of 3 texels need 36 bytes, but pixels has 24. The line before fails because 3
    // columns do not fit in 2.
    EXPECT_THROW(packPremultiplied4444({3, 3, pixels}, 4, 4), GpuError);
}

}  // namespace
}  // namespace platform::gpu
