/*
 * Checks renderText by looking at the pixels it returns and measureText by comparing sizes. The
 * two must agree, since a caller may lay out text from the measurement before drawing it. Most
 * checks compare two renderings or find the inked area, so they do not depend on exact glyph
 * shapes. Small tolerances allow for rounding and smoothed edges.
 */
#include "platform/text/TextRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/text/TextFixture.h"

namespace platform::text {
namespace {

using test::InkBox;
using test::inkBox;
using test::TextTest;

TextStyle sans(int size) {
    TextStyle style;
    style.font = "sans";
    style.size = size;
    return style;
}

TEST_F(TextTest, BitmapHasTheMeasuredSize) {
    for (const char* text : {"Hello", "two\nlines", "A", "\n"}) {
        SCOPED_TRACE(text);
        TextStyle style = sans(20);
        // The glow takes room around the text, so the measured size has to include it.
        style.glow = {0x0000FF, 2};
        const Bitmap bitmap = renderText(*fonts_, text, style);
        EXPECT_EQ((TextSize{bitmap.width, bitmap.height}), measureText(*fonts_, text, style));
        EXPECT_EQ(bitmap.rgba.size(), static_cast<size_t>(bitmap.width) * bitmap.height * 4);
    }
}

TEST_F(TextTest, LineBreaksStartNewLines) {
    const TextStyle style = sans(20);
    const TextSize one = measureText(*fonts_, "Ab", style);
    const TextSize two = measureText(*fonts_, "Ab\nAb", style);
    EXPECT_EQ(two.width, one.width);
    EXPECT_GT(two.height, one.height + 15);
    // A carriage return before the line feed must add neither width nor another line.
    EXPECT_EQ(measureText(*fonts_, "Ab\r\nAb", style), two);
    // A blank line keeps its height.
    EXPECT_GT(measureText(*fonts_, "Ab\n\nAb", style).height, two.height + 15);

    const Bitmap bitmap = renderText(*fonts_, "Ab\nAb", style);
    // Splits the bitmap at the height of one line: rows 0 to one.height - 1 hold the first line,
    // the rest the second.
    const InkBox upper = inkBox(bitmap, 0, one.height - 1);
    const InkBox lower = inkBox(bitmap, one.height, bitmap.height - 1);
    EXPECT_GT(upper.width(), 0);
    EXPECT_GT(lower.width(), 0);
    EXPECT_NEAR(upper.left, lower.left, 1);
}

TEST_F(TextTest, EachLineIsAlignedWithinTheWidestLine) {
    struct Case {
        Align align;
        double shortLineCentre;  // as a fraction of the bitmap width
    };
    for (const Case c : {Case{Align::Left, 0.0}, Case{Align::Center, 0.5}, Case{Align::Right, 1.0}}) {
        SCOPED_TRACE(static_cast<int>(c.align));
        TextStyle style = sans(20);
        style.align = c.align;
        const Bitmap bitmap = renderText(*fonts_, "WWWWWWWWWW\nii", style);
        const int lineHeight = measureText(*fonts_, "W", style).height;
        const InkBox wide = inkBox(bitmap, 0, lineHeight - 1);
        const InkBox narrow = inkBox(bitmap, lineHeight, bitmap.height - 1);
        ASSERT_GT(narrow.width(), 0);
        // The short line must be far narrower than the long one, or the three alignments would put
        // it in nearly the same place.
        EXPECT_LT(narrow.width() * 4, wide.width());
        // Gives the centre of the short line's ink. For a bitmap 200 wide and ink 10 wide, left
        // gives 0 + 5 = 5, centre 100 + 0 = 100 and right 200 - 5 = 195.
        const double expected = c.shortLineCentre * bitmap.width + (0.5 - c.shortLineCentre) * narrow.width();
        EXPECT_NEAR(narrow.centreX(), expected, 3);
    }
}

TEST_F(TextTest, InkHasTheTextColourAtEveryAlpha) {
    TextStyle style = sans(40);
    style.color = 0xFF8000;
    const Bitmap bitmap = renderText(*fonts_, "Og", style);
    int partial = 0;
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x) {
            const uint8_t* p = bitmap.pixel(x, y);
            // The colour of fully transparent pixels is left unchecked.
            if (p[3] == 0) continue;
            // Counts half-covered pixels; without any, the colour checks below would say nothing
            // about smoothed edges. Those pixels must carry the full colour, not one darkened by
            // their alpha.
            partial += p[3] < 255;
            ASSERT_EQ(p[0], 0xFF) << x << "," << y;
            ASSERT_EQ(p[1], 0x80) << x << "," << y;
            ASSERT_EQ(p[2], 0x00) << x << "," << y;
        }
    EXPECT_GT(partial, 0) << "edges are expected to be smoothed";
}

TEST_F(TextTest, GlowWidensTheInkBehindTheLetters) {
    TextStyle plainStyle = sans(30);
    plainStyle.color = 0xFFFFFF;
    TextStyle glowing = plainStyle;
    glowing.glow = {0x0000FF, 3};

    const Bitmap plain = renderText(*fonts_, "Ix", plainStyle);
    const Bitmap glow = renderText(*fonts_, "Ix", glowing);
    // A thickness of 3 adds 3 pixels on each side, 6 in both directions.
    EXPECT_EQ(glow.width, plain.width + 6);
    EXPECT_EQ(glow.height, plain.height + 6);
    const InkBox plainInk = inkBox(plain);
    const InkBox glowInk = inkBox(glow);
    EXPECT_NEAR(glowInk.width(), plainInk.width() + 6, 1);
    EXPECT_NEAR(glowInk.height(), plainInk.height() + 6, 1);
    // The glow takes the room added around the letters, which move by its thickness and lie over it.
    EXPECT_NEAR(glowInk.left, plainInk.left, 1);
    EXPECT_NEAR(glowInk.top, plainInk.top, 1);
    // The letters are white, with red equal to blue, so more blue than red at the left edge shows
    // glow there.
    const uint8_t* edge = glow.pixel(glowInk.left, (glowInk.top + glowInk.bottom) / 2);
    EXPECT_GT(edge[2], edge[0]) << "outermost ink is glow";
    bool whiteOnTop = false;
    for (int y = 0; y < plain.height && !whiteOnTop; ++y)
        for (int x = 0; x < plain.width && !whiteOnTop; ++x)
            if (plain.pixel(x, y)[3] == 255) {
                // The letters move by the thickness, so pixel (x, y) of the plain bitmap is at (x
                // + 3, y + 3) here. One solid pixel that stayed pure white proves that the letters
                // are drawn over the glow.
                const uint8_t* over = glow.pixel(x + 3, y + 3);
                whiteOnTop = over[0] == 255 && over[1] == 255 && over[2] == 255 && over[3] == 255;
            }
    EXPECT_TRUE(whiteOnTop);
}

TEST_F(TextTest, WrapWidthBreaksBetweenWordsAndCutsLongWords) {
    TextStyle style = sans(16);
    const TextSize oneLine = measureText(*fonts_, "x", style);
    style.wrapWidth = 100;
    const Bitmap wrapped = renderText(*fonts_, "one two three four five six seven", style);
    // The bitmap takes the full wrap width, even where the broken lines are shorter.
    EXPECT_EQ(wrapped.width, 100);
    EXPECT_GE(wrapped.height, 3 * oneLine.height);
    EXPECT_LE(inkBox(wrapped).right, 99);

    // A word without a space to break at has to be cut rather than run past the width.
    const Bitmap cut = renderText(*fonts_, "Supercalifragilisticexpialidocious", style);
    EXPECT_EQ(cut.width, 100);
    EXPECT_GT(cut.height, oneLine.height);

    // Without a wrap width a long text stays on one line.
    style.wrapWidth = 0;
    // Zero turns wrapping off, so the text is as high as a single "x".
    const TextSize unwrapped = measureText(*fonts_, "one two three four five six seven", style);
    EXPECT_GT(unwrapped.width, 100);
    EXPECT_EQ(unwrapped.height, oneLine.height);
}

TEST_F(TextTest, EmptyTextAndUnknownFontGiveOneTransparentPixel) {
    TextStyle unknown = sans(20);
    unknown.font = "no such font";
    // Both cases must still give a bitmap that can be used: one pixel with its four bytes zero.
    // The measurement is a default TextSize instead, so a caller can recognise that there is
    // nothing to draw.
    for (const auto& [text, style] : {std::pair{"", sans(20)}, std::pair{"text", unknown}}) {
        const Bitmap bitmap = renderText(*fonts_, text, style);
        EXPECT_EQ(bitmap.width, 1);
        EXPECT_EQ(bitmap.height, 1);
        EXPECT_EQ(bitmap.rgba, std::vector<uint8_t>(4, 0));
        EXPECT_EQ(measureText(*fonts_, text, style), TextSize{});
    }
}

TEST_F(TextTest, LargerSizeGivesLargerText) {
    // Doubling the size must give at least 1.8 times the extent; the slack leaves room for
    // rounding to whole pixels.
    EXPECT_GT(measureText(*fonts_, "Size", sans(40)).height,
              measureText(*fonts_, "Size", sans(20)).height * 1.8);
    EXPECT_GT(measureText(*fonts_, "Size", sans(40)).width,
              measureText(*fonts_, "Size", sans(20)).width * 1.8);
}

}  // namespace
}  // namespace platform::text
