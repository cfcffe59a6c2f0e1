/*
 * Checks the conversions between numbers and text in both directions, and the narrowing of doubles
 * to 32-bit integers. The expected results match those of ECMAScript numbers.
 */
#include "platform/reflect/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace platform::reflect;

TEST(NumberText, WritesShortestRoundTripForm) {
    // The pairs sit on both sides of the switch to exponents: 1e20 is written out while 1e21 is
    // not, and 0.000001 is written out while 1e-7 is not.
    const std::pair<double, const char*> cases[] = {
        {0.01, "0.01"},
        {1e-7, "1e-7"},
        {1e21, "1e+21"},
        {123456789012.0, "123456789012"},
        {-0.0, "0"},
        {19, "19"},
        {-17, "-17"},
        {128.6, "128.6"},
        {0.5, "0.5"},
        {0.000001, "0.000001"},
        {1.5e-7, "1.5e-7"},
        {1e20, "100000000000000000000"},
        {0.1 + 0.2, "0.30000000000000004"},
        {2.5e300, "2.5e+300"},
        {-1.25e-10, "-1.25e-10"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(numberToText(value), text) << value;
        // Negative zero loses its sign in the text, yet passes here because 0 == -0.0.
        EXPECT_EQ(textToNumber(numberToText(value)), value) << text;
    }
    // Kept out of the table because NaN is not equal to itself and would fail the round trip.
    EXPECT_EQ(numberToText(std::numeric_limits<double>::quiet_NaN()), "NaN");
}

TEST(NumberText, ReadsTheStandardConversion) {
    const std::pair<const char*, double> cases[] = {
        {"", 0},     {"  12 ", 12}, {"1e3", 1000}, {"0x1F", 31},   {"-3.5", -3.5},
        {".5", 0.5}, {"5.", 5},     {"+2", 2},     {"1E-2", 0.01},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(textToNumber(text), value) << text;
    // The whole text must form a number: a valid start such as "0.5px" is not enough.
    for (const char* bad : {"abc", "1.2.3", "0.5px", "inf", "nan", "1e", "-", ".", "0x", "0xZ"})
        EXPECT_TRUE(std::isnan(textToNumber(bad))) << bad;
}

TEST(NumberText, IntegerConversionsTruncateAndWrap) {
    EXPECT_EQ(toInt32(3.9), 3);
    EXPECT_EQ(toInt32(-3.9), -3);
    EXPECT_EQ(toInt32(4294967296.0 + 5), 5);
    // 2^31 is one more than the largest int32, so it wraps to the smallest.
    EXPECT_EQ(toInt32(2147483648.0), -2147483648);
    EXPECT_EQ(toInt32(std::nan("")), 0);
    EXPECT_EQ(toUint32(-1), 4294967295u);
    // 1e21 does not fit in 64 bits either, so the expected value is taken from its exact remainder
    // modulo 2^32.
    EXPECT_EQ(toUint32(1e21), toUint32(std::fmod(1e21, 4294967296.0)));
}
