/*
 * Checks drawing on a Canvas by probing pixels of its image, and an Overlay by reading the back
 * buffer through the GpuTest fixture. The canvas test uses no fixture and so sets up no GL context
 * of its own.
 */
#include "platform/gpu/Canvas.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "GpuFixture.h"
#include "platform/gpu/Overlay.h"

namespace platform::gpu::testing {
namespace {

std::array<int, 4> at(const Image& image, int x, int y) {
    const auto p = image.pixel(x, y);
    return {p[0], p[1], p[2], p[3]};
}

TEST(Canvas, FillsAndOutlinesOverATransparentPicture) {
    Canvas canvas(40, 30);
    const std::vector<CanvasPoint> square{{10, 10}, {30, 10}, {30, 20}, {10, 20}};
    canvas.fillConvex(square, {1, 0, 0, 0.5f});
    canvas.line({0, 25}, {39, 25}, {0, 1, 0, 1});
    const Image& drawn = canvas.image();
    ASSERT_EQ(drawn.width, 40);
    ASSERT_EQ(drawn.height, 30);
    // The colour stays straight: red is 255 beside an alpha of 128, not scaled by it.
    EXPECT_TRUE(near(at(drawn, 20, 15), {255, 0, 0, 128}, 2));
    EXPECT_TRUE(near(at(drawn, 5, 5), {0, 0, 0, 0}, 0));
    EXPECT_TRUE(near(at(drawn, 20, 25), {0, 255, 0, 255}, 0));
    canvas.clear();
    EXPECT_TRUE(near(at(canvas.image(), 20, 15), {0, 0, 0, 0}, 0));
}

TEST_F(GpuTest, AnOverlayCoversTheBackBufferAndKeepsTheCurrentProgram) {
    context->clear(0, 0, 1, 1);
    // Left half opaque red, right half see-through.
    Image picture{4, 2, {}};
    // i % 4 is the column of a 4 × 2 picture stored row by row, so columns 0 and 1 are red.
    for (int i = 0; i < 8; ++i) {
        const bool left = i % 4 < 2;
        picture.rgba.insert(picture.rgba.end(),
                            {std::uint8_t(left ? 255 : 0), 0, 0, std::uint8_t(left ? 255 : 0)});
    }
    GLint before = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &before);
    Overlay overlay;
    overlay.draw(*context, picture.view());
    GLint after = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &after);
    EXPECT_EQ(after, before);
    // Four texels stretch over 800 pixels, so x = 750 falls in the clear half and shows the blue
    // beneath.
    EXPECT_TRUE(near(pixel(50, 250), {255, 0, 0, 255}, 1));
    EXPECT_TRUE(near(pixel(750, 250), {0, 0, 255, 255}, 1));
}

}  // namespace
}  // namespace platform::gpu::testing
