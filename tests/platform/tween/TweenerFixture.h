#pragma once

#include <gtest/gtest.h>

#include "platform/tween/Tweener.h"

namespace platform::tween::testing {

constexpr double kStep = 1.0 / 30.0;

// A tween target with a few numbers, like a transform.
struct Box {
    double x = 0;
    double y = 0;
    double alpha = 1;
};

class TweenerTest : public ::testing::Test {
protected:
    void updates(int n) {
        for (int i = 0; i < n; ++i) tweener.update(kStep);
    }

    Tweener tweener;
    Box box;
};

}  // namespace platform::tween::testing
