/*
 * Reads single pixels from an image and compares them with a tolerance, giving a readable message
 * when they differ.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "platform/gpu/Image.h"

namespace support {

// One pixel, red, green, blue and alpha in 0 to 255.
using Rgba = std::array<int, 4>;

// Copies the channels into ints, so that near() can subtract them and get a negative result.
inline Rgba pixelOf(const platform::gpu::Image& image, int x, int y) {
    const auto p = image.pixel(x, y);
    return {p[0], p[1], p[2], p[3]};
}

// Each channel within the tolerance.
inline ::testing::AssertionResult near(const Rgba& actual, const Rgba& expected, int tolerance = 20) {
    // A difference equal to the tolerance passes: with 20, 200 against 220 is near and 221 is not.
    for (int i = 0; i < 4; ++i)
        if (std::abs(actual[i] - expected[i]) > tolerance)
            return ::testing::AssertionFailure()
                   << "got (" << actual[0] << ", " << actual[1] << ", " << actual[2] << ", " << actual[3]
                   << "), expected (" << expected[0] << ", " << expected[1] << ", " << expected[2] << ", "
                   << expected[3] << ")";
    return ::testing::AssertionSuccess();
}

}  // namespace support
