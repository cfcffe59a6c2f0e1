/*
 * Checks how FontLibrary picks and keeps faces. A face is asked for by name, size, bold, italic
 * and an optional outline; the same request must give the same pointer, and a different one
 * another face. Styles without a file of their own are derived from a file that is there, until a
 * fitting one is added.
 */
#include "platform/text/FontLibrary.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "platform/text/TextFixture.h"
#include "platform/text/TextRenderer.h"

namespace platform::text {
namespace {

using test::systemFont;
using test::TextTest;

// Keeps text and size fixed, so differing results come from the style alone.
TextSize measure(FontLibrary& fonts, bool bold, bool italic) {
    TextStyle style;
    style.font = "sans";
    style.size = 24;
    style.bold = bold;
    style.italic = italic;
    return measureText(fonts, "Brave bunnies", style);
}

TEST_F(TextTest, FacesAreKeptPerStyleAndSize) {
    EXPECT_TRUE(fonts_->has("sans"));
    EXPECT_FALSE(fonts_->has("serif"));
    EXPECT_EQ(fonts_->face("serif", 12, false, false), nullptr);
    Face* const face = fonts_->face("sans", 12, false, false);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(fonts_->face("sans", 12, false, false), face);
    EXPECT_NE(fonts_->face("sans", 13, false, false), face);
    EXPECT_NE(fonts_->face("sans", 12, true, false), face);
    EXPECT_NE(fonts_->face("sans", 12, false, false, 2), face);
    EXPECT_EQ(TTF_GetFontOutline(fonts_->face("sans", 12, false, false, 2)), 2);
    // A size of 0 still has to give a usable face.
    EXPECT_NE(fonts_->face("sans", 0, false, false), nullptr);
}

TEST_F(TextTest, StylesWithoutAFileAreMadeUpAndFilesOfTheStyleArePreferred) {
    Face* const madeUpBold = fonts_->face("sans", 24, true, false);
    EXPECT_EQ(TTF_GetFontStyle(madeUpBold), TTF_STYLE_BOLD);
    EXPECT_EQ(TTF_GetFontStyle(fonts_->face("sans", 24, false, true)), TTF_STYLE_ITALIC);
    const TextSize regular = measure(*fonts_, false, false);
    // The made-up bold must change the measured width too, not just the style flag.
    EXPECT_GT(measure(*fonts_, true, false).width, regular.width);

    // Added under the same name after a bold face was already made, so that earlier made-up face
    // must not be handed out again.
    fonts_->add("sans", systemFont("DejaVuSans-Bold.ttf"));
    EXPECT_STREQ(TTF_FontFaceStyleName(fonts_->face("sans", 24, true, false)), "Bold");
    // Bold italic comes from the bold file, slanted.
    Face* const boldItalic = fonts_->face("sans", 24, true, true);
    // TTF_GetFontStyle reports the requested style, while the face's style name tells which file
    // it came from.
    EXPECT_EQ(TTF_GetFontStyle(boldItalic), TTF_STYLE_BOLD | TTF_STYLE_ITALIC);
    EXPECT_STREQ(TTF_FontFaceStyleName(boldItalic), "Bold");
    // The regular face stays the regular file.
    EXPECT_STREQ(TTF_FontFaceStyleName(fonts_->face("sans", 24, false, false)), "Book");
    EXPECT_EQ(measure(*fonts_, false, false), regular);
}

TEST_F(TextTest, BytesThatAreNoFontAreRefused) {
    EXPECT_THROW(fonts_->add("broken", "definitely not a font"), TextError);
    EXPECT_THROW(fonts_->add("broken", ""), TextError);
    // A refused add must not leave the name registered.
    EXPECT_FALSE(fonts_->has("broken"));
}

}  // namespace
}  // namespace platform::text
