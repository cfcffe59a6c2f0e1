/*
 * Checks that a pressed key stays down until cleared and code 300 is ignored.
 */
#include <gtest/gtest.h>

#include "brenvale/KeyPoll.h"

TEST(KeyPoll, HoldsKeysInRangeOnly) {
    brenvale::KeyPoll keys;
    keys.keyDown(65);
    keys.keyDown(300);
    EXPECT_TRUE(keys.isDown(65));
    EXPECT_TRUE(keys.isUp(300));
    keys.clearAll();
    EXPECT_TRUE(keys.isUp(65));
}
