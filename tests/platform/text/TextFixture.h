/*
 * Gives the text tests a FontLibrary with one regular font named "sans", and a way to find where a
 * bitmap has ink.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/text/Bitmap.h"
#include "platform/text/FontLibrary.h"

namespace platform::text::test {

// A file that cannot be opened gives an empty string, which SetUp turns into a clear failure.
inline std::string systemFont(const std::string& file) {
    std::ifstream in("/usr/share/fonts/truetype/dejavu/" + file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The columns and rows that hold any ink; empty (right < left) on a blank bitmap.
struct InkBox {
    int left = 0, top = 0, right = -1, bottom = -1;
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
    double centreX() const { return (left + right) / 2.0; }
};

inline InkBox inkBox(const Bitmap& bitmap, int fromRow = 0, int toRow = -1) {
    // Starts inside out, so the first inked pixel sets all four sides. With no ink it stays so: on
    // a bitmap 100 wide, width() gives -1 - 100 + 1 = -100, and tests can ask for a width above 0.
    InkBox box{bitmap.width, bitmap.height, -1, -1};
    // A negative toRow means down to the last row; otherwise toRow itself is included.
    const int lastRow = toRow < 0 ? bitmap.height - 1 : toRow;
    for (int y = fromRow; y <= lastRow; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            if (bitmap.pixel(x, y)[3] > 0) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string regular = systemFont("DejaVuSans.ttf");
        ASSERT_FALSE(regular.empty()) << "fonts-dejavu-core is not installed";
        fonts_ = std::make_unique<FontLibrary>();
        fonts_->add("sans", regular);
    }

    std::unique_ptr<FontLibrary> fonts_;
};

}  // namespace platform::text::test
