/*
 * Renders into a headless 800 × 500 window through the GpuTest fixture and reads pixels back to
 * check clearing, filling, blending, texture layout, the scissor, back buffer placement, range
 * checks and screenshots. A test that draws quads calls projectPixels() first, so that they can be
 * placed in pixels. Tolerances follow the step under test: 0 where the colour must be exact, 1 for
 * rounding, 3 where 4-bit texels are blended.
 */
#include "platform/gpu/Context.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "GpuFixture.h"
#include "platform/gpu/GpuError.h"
#include "support/TempFolder.h"

namespace platform::gpu::testing {
namespace {

TEST_F(GpuTest, ClearColourReadsBack) {
    context->clear(0.2f, 0.4f, 0.6f, 1);
    // 0.2, 0.4 and 0.6 of 255 are 51, 102 and 153; the two probes are opposite corners of the
    // buffer.
    EXPECT_TRUE(near(pixel(0, 0), {51, 102, 153, 255}, 1));
    EXPECT_TRUE(near(pixel(799, 499), {51, 102, 153, 255}, 1));
}

TEST_F(GpuTest, FillPaintsOnlyItsRectangleOfTheBackBuffer) {
    context->clear(0, 0, 0, 1);
    context->fill(Rect{10, 20, 30, 5}, 1, 0, 0, 1);
    context->fill(Rect{790, 490, 50, 50}, 0, 1, 0, 1);  // clipped at the back buffer's edge
    EXPECT_TRUE(near(pixel(10, 20), {255, 0, 0, 255}, 1));
    // The rectangle covers x 10 to 39 and y 20 to 24, so this is its last pixel and the next two
    // probes are the first ones outside.
    EXPECT_TRUE(near(pixel(39, 24), {255, 0, 0, 255}, 1));
    EXPECT_TRUE(near(pixel(40, 24), {0, 0, 0, 255}, 1));
    EXPECT_TRUE(near(pixel(10, 25), {0, 0, 0, 255}, 1));
    EXPECT_TRUE(near(pixel(799, 499), {0, 255, 0, 255}, 1));
}

struct BlendCase {
    const char* what;
    std::array<std::uint8_t, 4> texel;  // straight alpha
    // Scales colour and alpha together: at 0.5 the red of 136 becomes 68, and 255 − 68 = 187 of
    // the blue remains.
    float factor;
    std::array<int, 4> expected;  // over opaque blue
};

// A translucent red, premultiplied and then packed to 4 bits: 128/255 × 255 → 8/15 for red
// and alpha, which reads 136; over blue, 255 × (1 − 136/255) = 119 of the blue remains.
const BlendCase blendCases[] = {
    {"translucent red", {255, 0, 0, 128}, 1, {136, 0, 119, 255}},
    {"translucent red faded to half", {255, 0, 0, 128}, 0.5f, {68, 0, 187, 255}},
    {"opaque grey", {102, 102, 102, 255}, 1, {102, 102, 102, 255}},
    {"invisible white", {255, 255, 255, 0}, 1, {0, 0, 255, 255}},
};

TEST_F(GpuTest, TexelsArePremultipliedAndBlendedOverTheBackground) {
    projectPixels(800, 500);
    for (const auto& c : blendCases) {
        context->clear(0, 0, 1, 1);
        const Texture texture(solid(4, 4, c.texel).view());
        drawQuad(texture, 10, 10, 40, 40, 1, 1, c.factor);
        EXPECT_TRUE(near(pixel(30, 30), c.expected, 3)) << c.what;
        EXPECT_TRUE(near(pixel(5, 5), {0, 0, 255, 255}, 0)) << c.what;
    }
}

TEST_F(GpuTest, OddWidthsAndPowerOfTwoMarginsKeepEveryTexelInPlace) {
    // Rows of 3 texels are 6 bytes: a wrong row alignment shears the second row.
    const std::array<std::uint8_t, 4> r{255, 0, 0, 255}, g{0, 255, 0, 255}, b{0, 0, 255, 255};
    Image image{3, 2, {}};
    // Texels go in row by row from the top, in the same order as expected[y][x] below.
    for (const auto& t : {r, g, b, b, r, g}) image.rgba.insert(image.rgba.end(), t.begin(), t.end());
    const std::array<int, 4> expected[2][3] = {{{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}},
                                               {{0, 0, 255, 255}, {255, 0, 0, 255}, {0, 255, 0, 255}}};
    projectPixels(800, 500);
    for (const TextureSize size : {TextureSize::Exact, TextureSize::PowerOfTwo}) {
        const Texture texture(image.view(), size);
        EXPECT_EQ(texture.width(), 3);
        // Width 3 is rounded up to 4 for PowerOfTwo, while height 2 is a power of two already.
        EXPECT_EQ(texture.textureWidth(), size == TextureSize::Exact ? 3 : 4);
        EXPECT_EQ(texture.textureHeight(), 2);
        context->clear(0, 0, 0, 1);
        // 11 pixels a texel: pixel centres fall on texel centres, so bilinear sampling reads each texel
        // alone.
        drawQuad(texture, 0, 0, 33, 22, 3.0f / texture.textureWidth(), 1);
        // Texel x covers pixels 11x to 11x + 10, so 11x + 5 is its middle. The u limit of 3/4
        // keeps the margin column out of the quad in the PowerOfTwo case.
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                EXPECT_TRUE(near(pixel(11 * x + 5, 11 * y + 5), expected[y][x], 1)) << x << "," << y;
    }
}

TEST_F(GpuTest, UpdatingATextureKeepsItsAllocationWhenThePictureFits) {
    Texture texture(solid(5, 3, {0, 255, 0, 255}).view(), TextureSize::PowerOfTwo);
    texture.update(solid(2, 2, {255, 0, 0, 255}).view());
    EXPECT_EQ(texture.width(), 2);
    // The smaller picture fits the allocation made for width 5, which was rounded up to 8, so that
    // stays while width() follows the picture.
    EXPECT_EQ(texture.textureWidth(), 8);
    projectPixels(800, 500);
    context->clear(0, 0, 0, 1);
    drawQuad(texture, 0, 0, 80, 40);
    EXPECT_TRUE(near(pixel(5, 5), {255, 0, 0, 255}, 1));
    // The quad shows all 8 texels at 10 pixels each, so x = 50 samples between texels 4 and 5.
    // Green left over in texel 4 from the first picture would show here.
    EXPECT_TRUE(near(pixel(50, 10), {0, 0, 0, 255}, 1)) << "the old picture's margin is transparent again";
    texture.update(solid(20, 3, {0, 0, 255, 255}).view());
    // Width 20 does not fit in 8, so the texture grows to the next power of two, 32.
    EXPECT_EQ(texture.textureWidth(), 32);
}

TEST_F(GpuTest, TheScissorClipsDrawingButNotClearing) {
    const Texture white(solid(2, 2, {255, 255, 255, 255}).view());
    projectPixels(800, 500);
    context->setScissorRectangle(Rect{10, 20, 30, 40});
    // Clearing after the scissor is set matters: the opaque black expected outside the rectangle
    // shows that the clear reached there.
    context->clear(0, 0, 0, 1);
    drawQuad(white, 0, 0, 800, 500);
    // The rectangle spans x 10 to 39 and y 20 to 59. These two probes are opposite corners inside
    // it, and the next four lie just outside, one on each side.
    EXPECT_TRUE(near(pixel(10, 20), {255, 255, 255, 255}, 0));
    EXPECT_TRUE(near(pixel(39, 59), {255, 255, 255, 255}, 0));
    EXPECT_TRUE(near(pixel(9, 20), {0, 0, 0, 255}, 0));
    EXPECT_TRUE(near(pixel(10, 19), {0, 0, 0, 255}, 0));
    EXPECT_TRUE(near(pixel(40, 30), {0, 0, 0, 255}, 0));
    EXPECT_TRUE(near(pixel(20, 60), {0, 0, 0, 255}, 0));
    context->setScissorRectangle(std::nullopt);
    drawQuad(white, 0, 0, 800, 500);
    EXPECT_TRUE(near(pixel(700, 400), {255, 255, 255, 255}, 0));
}

TEST_F(GpuTest, TheBackBufferSitsAtItsPositionWithLetterboxAround) {
    context->configureBackBuffer(400, 250);
    context->setBackBufferPosition(100, 50);
    EXPECT_EQ(context->backBuffer(), (Rect{100, 50, 400, 250}));
    context->clear(0, 1, 0, 1);
    EXPECT_TRUE(near(pixel(100, 50), {0, 255, 0, 255}, 0));
    EXPECT_TRUE(near(pixel(499, 299), {0, 255, 0, 255}, 0));
    // The back buffer spans x 100 to 499 and y 50 to 299, so the first four points are one pixel
    // off each side and the last is a window corner.
    for (const auto& [x, y] : {std::pair{99, 60}, {150, 49}, {500, 100}, {150, 300}, {0, 499}})
        EXPECT_TRUE(near(pixel(x, y), {0, 0, 0, 255}, 0)) << x << "," << y;
    // Drawing lands relative to the back buffer, and the scissor is counted from its corner too.
    const Texture white(solid(2, 2, {255, 255, 255, 255}).view());
    projectPixels(400, 250);
    context->setScissorRectangle(Rect{0, 0, 5, 5});
    drawQuad(white, 0, 0, 10, 10);
    EXPECT_TRUE(near(pixel(102, 52), {255, 255, 255, 255}, 0));
    // x = 107 is inside the 10 pixel quad but past the 5 pixel scissor, so the green of the clear
    // stays.
    EXPECT_TRUE(near(pixel(107, 52), {0, 255, 0, 255}, 0));
    EXPECT_TRUE(near(pixel(98, 52), {0, 0, 0, 255}, 0));
}

TEST_F(GpuTest, DrawRangesOutsideTheBuffersAreRefused) {
    const Texture white(solid(1, 1, {255, 255, 255, 255}).view());
    context->setTexture(&white);
    // The buffer holds 6 indices: three triangles from 0 would need 9, and a start at 7 is past
    // the end. Starting at 3, one triangle uses exactly the last three.
    EXPECT_THROW(context->drawTriangles(*indices, 0, 3), GpuError);
    EXPECT_THROW(context->drawTriangles(*indices, 7), GpuError);
    EXPECT_NO_THROW(context->drawTriangles(*indices, 3, 1));
    const std::array<float, 6> twoVertices{};
    // The buffer has 4 vertices of 3 floats: two vertices from vertex 3 would need a fifth, and
    // the 4 floats on the next line are not whole vertices.
    EXPECT_THROW(positions->upload(twoVertices, 3), GpuError);
    EXPECT_THROW(positions->upload(std::span<const float>(twoVertices).first(4)), GpuError);
    const std::array<std::uint16_t, 4> four{};
    EXPECT_THROW(indices->upload(four, 3), GpuError);
}

TEST_F(GpuTest, PresentingSignalsFirstAndScreenshotsAreWrittenAsPng) {
    context->clear(1, 0, 0, 1);
    const support::TempFolder folder;
    const std::string path = (folder / "shot.png").string();
    int presents = 0;
    context->presentingSignal.add(&presents, [&] {
        ++presents;
        // The screenshot is taken inside the listener, while present() is still running.
        context->writePng(path);
    });
    context->present();
    EXPECT_EQ(presents, 1);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(path.c_str()),
                                                                          &SDL_FreeSurface);
    ASSERT_TRUE(loaded) << IMG_GetError();
    EXPECT_EQ(loaded->w, 800);
    EXPECT_EQ(loaded->h, 500);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_LockSurface(loaded.get());
    // Reading one Uint32 needs a surface of 4 bytes a pixel; SDL_GetRGBA then splits it by the
    // surface's own format, whatever the channel order.
    const Uint32 first = *static_cast<const Uint32*>(loaded->pixels);
    SDL_UnlockSurface(loaded.get());
    SDL_GetRGBA(first, loaded->format, &r, &g, &b, &a);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(a, 255);
    EXPECT_THROW(context->writePng("/nonexistent-folder/x.png"), GpuError);
}

}  // namespace
}  // namespace platform::gpu::testing
