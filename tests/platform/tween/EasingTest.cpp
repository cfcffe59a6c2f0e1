/*
 * Tests ease() by itself, with no tween running: exact values at and beyond both ends, inner
 * points worked out by hand, and the elastic curves just inside the ends, where their formulas
 * miss 0 and 1. Failures print the easing as its integer value.
 */
#include "platform/tween/Easing.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform::tween;

namespace {

// Written by hand: a new Easing gets the end checks only once it is added here.
constexpr Easing kAll[] = {Easing::linear,       Easing::quadIn,  Easing::quadOut,   Easing::quadInOut,
                           Easing::expoIn,       Easing::expoOut, Easing::elasticIn, Easing::elasticOut,
                           Easing::elasticInOut, Easing::backOut};

}  // namespace

TEST(Easing, EveryCurveIsExactlyZeroAndOneAtItsEnds) {
    for (const Easing easing : kAll) {
        const int id = static_cast<int>(easing);
        EXPECT_EQ(ease(easing, 0.0), 0.0) << id;
        EXPECT_EQ(ease(easing, 1.0), 1.0) << id;
        EXPECT_EQ(ease(easing, -0.5), 0.0) << id;
        EXPECT_EQ(ease(easing, 1.5), 1.0) << id;
    }
}

TEST(Easing, InnerPointsFollowTheirFormulas) {
    struct Case {
        Easing easing;
        double k;
        double expected;
    };
    // For the last row, 1 - 0.3376975 + 0.425395 = 1.0876975, so backOut is already past its
    // target halfway through.
    const Case cases[] = {
        {Easing::linear, 0.3, 0.3},
        {Easing::quadIn, 0.5, 0.25},
        {Easing::quadOut, 0.5, 0.75},
        {Easing::quadInOut, 0.25, 0.125},
        {Easing::quadInOut, 0.75, 0.875},
        {Easing::expoIn, 0.5, 1.0 / 32},
        {Easing::expoOut, 0.5, 1.0 - 1.0 / 32},
        // Peak of the first swing: sin(2pi(0.2 - 0.1)/0.4) = 1.
        {Easing::elasticOut, 0.2, 1.25},
        {Easing::elasticIn, 0.8, -0.25},
        // In-out meets at half height; its out half peaks at (1 + 0.45/2) / 2.
        {Easing::elasticInOut, 0.5, 0.5},
        {Easing::elasticInOut, 0.6125, 1.0 + 0.5 * std::exp2(-2.25)},
        {Easing::elasticInOut, 0.3875, -0.5 * std::exp2(-2.25)},
        {Easing::backOut, 0.5, 1.0 - 2.70158 / 8 + 1.70158 / 4},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ease(c.easing, c.k), c.expected, 1e-12) << static_cast<int>(c.easing) << " at " << c.k;
}

TEST(Easing, ElasticOutSnapsWhereItsFormulaOvershoots) {
    // The formula gives 1 + 2^-10 at k = 1; just inside, the curve is still there.
    EXPECT_NEAR(ease(Easing::elasticOut, 1.0 - 1e-12), 1.0 + std::exp2(-10.0), 1e-9);
    // The in curve mirrors the out curve, so it starts about 0.00098 below 0. The tolerance of
    // 1e-9 is far smaller than that gap, so a snap to 0 here would fail.
    EXPECT_NEAR(ease(Easing::elasticIn, 1e-12), -std::exp2(-10.0), 1e-9);
}
