/*
 * Checks how a bar sizes its status child from value and maximum, and that key polling ignores a
 * code out of range.
 */
#include "brenvale/BrenBar.h"

#include <gtest/gtest.h>

#include "brenvale/KeyPoll.h"

using brenvale::BarChild;
using brenvale::BrenBar;

// The longer side is scaled by value / max: 200 at 3 of 2 becomes 300, and a square 10 at 1 of 4
// becomes 2.5, cut to 2.
TEST(BrenBar, SizesItsStatusChildAlongItsLongerSide) {
    struct Case {
        BarChild child;
        double value, max;
        double width, height;
    };
    const Case cases[] = {
        {{200, 10}, 1, 2, 100, 10},  // horizontal
        {{200, 10}, 3, 2, 300, 10},  // longer than full
        {{200, 10}, 0, 5, 0, 10},   {{200, 10}, -1, 5, 0, 10},
        {{200, 10}, 1, 0, 0, 10},  // no maximum: empty, never infinite
        {{10, 10}, 1, 4, 10, 2},   // square: vertical, truncated
        {{10, 50.9}, 1, 1, 10, 50},
    };
    // Copied, because the bar resizes the child it is given.
    for (auto c : cases) {
        BrenBar bar(c.child, "status");
        bar.setValue(c.value, c.max);
        EXPECT_EQ(c.child.width, c.width);
        EXPECT_EQ(c.child.height, c.height);
    }
}

TEST(KeyPoll, HoldsKeysInRangeOnly) {
    brenvale::KeyPoll keys;
    keys.keyDown(65);
    keys.keyDown(300);
    EXPECT_TRUE(keys.isDown(65));
    EXPECT_TRUE(keys.isUp(300));
    keys.clearAll();
    EXPECT_TRUE(keys.isUp(65));
}
