/*
 * Checks how fingers, each named by a pair of numbers, are given small slot numbers. A finger gets
 * a slot through claim, which takes the lowest free one, or claimAt, which asks for a given one,
 * and keeps it until release. A call that cannot be met gives an empty result.
 */
#include "platform/host/TouchSlots.h"

#include <gtest/gtest.h>

#include <limits>

namespace platform::host {
namespace {

using Finger = TouchSlots::Finger;

TEST(TouchSlots, FingersTakeTheLowestFreeSlotAndFreeItOnRelease) {
    TouchSlots slots;
    const Finger big{7, std::numeric_limits<std::int64_t>::max()};
    const Finger negative{7, -5};
    // Shares its second number with the first finger, so the slots must tell fingers apart by the
    // whole pair.
    const Finger otherDevice{8, std::numeric_limits<std::int64_t>::max()};
    EXPECT_EQ(slots.claim(big), 0);
    EXPECT_EQ(slots.claim(negative), 1);
    EXPECT_EQ(slots.claim(otherDevice), 2);
    EXPECT_EQ(slots.claim(big), 0) << "a finger that touches again keeps its slot";
    EXPECT_EQ(slots.release(big), 0);
    EXPECT_FALSE(slots.find(big));
    EXPECT_FALSE(slots.release(big));
    EXPECT_EQ(slots.claim({7, 42}), 0) << "a released slot is reused first";
    EXPECT_EQ(slots.find(otherDevice), 2);
}

TEST(TouchSlots, The33rdFingerHasNoSlot) {
    TouchSlots slots;
    for (int i = 0; i < TouchSlots::count; ++i) EXPECT_EQ(slots.claim({1, 1000 + i}), i);
    EXPECT_FALSE(slots.claim({1, 5000}));
    EXPECT_FALSE(slots.find({1, 5000}));
    EXPECT_FALSE(slots.release({1, 5000}));
    // Finger 1000 + i holds slot i, so this frees slot 10 for the finger refused above.
    EXPECT_EQ(slots.release({1, 1010}), 10);
    EXPECT_EQ(slots.claim({1, 5000}), 10);
}

TEST(TouchSlots, ClaimingAGivenSlot) {
    TouchSlots slots;
    EXPECT_EQ(slots.claimAt({1, 1}, 5), 5);
    EXPECT_FALSE(slots.claimAt({1, 2}, 5)) << "held by another finger";
    EXPECT_FALSE(slots.claimAt({1, 1}, 6)) << "a finger holds one slot only";
    EXPECT_FALSE(slots.claimAt({1, 3}, 32));
    EXPECT_FALSE(slots.claimAt({1, 3}, -1));
    // Slot 5 is still held, but the search starts from the bottom and finds 0.
    EXPECT_EQ(slots.claim({1, 4}), 0);
}

}  // namespace
}  // namespace platform::host
