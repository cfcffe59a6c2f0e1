/*
 * Checks when things happen, counted in updates of kStep, a thirtieth of a second: the update on
 * which a tween completes, when start values are read, when deferred calls run, and how easing,
 * repeats and reflection shape the values between. Expected counts come from delay plus duration
 * times 30, rounded up, with at least one update. Tests that run a table of cases make a new
 * Tweener for each, so no case inherits a running tween.
 */
#include <vector>

#include "platform/tween/TweenerFixture.h"

using namespace platform::tween;
using platform::tween::testing::kStep;
using platform::tween::testing::TweenerTest;

TEST_F(TweenerTest, CompletesOnTheUpdateThatReachesItsLength) {
    struct Case {
        double duration;
        double delay;
        int update;
    };
    // 0.3 s is 9 updates and 0.3 + 0.1 s is 12. 2.25 s is 67.5 updates, so it ends on 68, however
    // it is split between delay and duration. Repeated steps of 1/30 need not add up to exactly
    // 0.3 in a double, yet rounding must not push the end to update 10.
    const Case cases[] = {
        {0.3, 0.0, 9},  {kStep, 0.0, 1}, {0.00001, 0.0, 1}, {0.01, 0.0, 1},
        {0.3, 0.1, 12}, {2.25, 0.0, 68}, {0.5, 1.75, 68},   {0.099, 0.001, 3},
    };
    for (const Case& c : cases) {
        Tweener tw;
        double x = 0;
        int done = 0;
        double atCompletion = -1;
        tw.to(&x, c.duration, {{&x, 7.0}}, {.delay = c.delay, .onComplete = [&] {
                                                ++done;
                                                atCompletion = x;
                                            }});
        int update = 0;
        // The bound makes a completion that does not come fail with update 0 instead of looping
        // for ever.
        for (int i = 1; i <= 200 && done == 0; ++i) {
            tw.update(kStep);
            if (done)
                update = i;
            else
                EXPECT_NE(x, 7.0) << c.duration << "+" << c.delay << " ended early on " << i;
        }
        EXPECT_EQ(update, c.update) << c.duration << "+" << c.delay;
        EXPECT_EQ(atCompletion, 7.0) << "completion runs after the final values are written";
        // One more update shows that the completion does not run twice.
        tw.update(kStep);
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(tw.isTweening(&x));
    }
}

TEST_F(TweenerTest, StartValuesAreReadWhenTheDelayEnds) {
    tweener.to(&box, 0.3, {{&box.x, 10.0}}, {.delay = 0.1, .easing = Easing::linear});
    // Neither the 0 at the call nor this 1 may become the start value; only the 4 found when the
    // delay ends does.
    box.x = 1;
    updates(2);
    EXPECT_EQ(box.x, 1.0) << "untouched during the delay";
    box.x = 4;
    updates(1);
    EXPECT_EQ(box.x, 4.0) << "begins at 0.1 s from the value it finds";
    updates(1);
    EXPECT_NEAR(box.x, 4.0 + 6.0 / 9, 1e-12) << "first move on update 4";
    // Update 12 in all: 3 for the delay and 9 for the pass.
    updates(8);
    EXPECT_EQ(box.x, 10.0);
}

TEST_F(TweenerTest, EasingShapesThePass) {
    struct Case {
        Easing easing;
        double half;
    };
    const Case cases[] = {{Easing::linear, 0.5},
                          {Easing::quadIn, 0.25},
                          {Easing::quadOut, 0.75},
                          {Easing::expoOut, 1.0 - 1.0 / 32}};
    // A pass of 0.2 s is 6 updates, so the three below reach exactly half of it. For expoOut that
    // is 1 - 2^-5 = 0.96875.
    for (const Case& c : cases) {
        Tweener tw;
        double x = 0;
        tw.to(&x, 0.2, {{&x, 1.0}}, {.easing = c.easing});
        tw.update(kStep);
        tw.update(kStep);
        tw.update(kStep);
        EXPECT_NEAR(x, c.half, 1e-9) << static_cast<int>(c.easing);
    }
    double x = 0;
    tweener.to(&x, 0.2, {{&x, 1.0}});
    updates(3);
    EXPECT_NEAR(x, 1.0 - 1.0 / 32, 1e-9) << "exponential out is the default";
}

TEST_F(TweenerTest, ZeroOrNegativeLengthSetsAtTheCallAndCompletesOnTheNextUpdate) {
    for (const double duration : {0.0, -1.0}) {
        Tweener tw;
        platform::tween::testing::Box b;
        int done = 0;
        tw.to(&b, 1.0, {{&b.x, 50.0}}, {.onComplete = [&] { ++done; }});
        // Both the delay of 2 s and overwrite = false have no effect at this length: the values
        // are written inside the call and the running tween of x is stopped. Adding 10 here and 1
        // above tells the two completions apart.
        tw.to(&b, duration, {{&b.x, 5.0}, {&b.y, 6.0}},
              {.delay = 2.0, .onComplete = [&] { done += 10; }, .overwrite = false});
        EXPECT_EQ(b.x, 5.0) << duration;
        EXPECT_EQ(b.y, 6.0);
        EXPECT_EQ(done, 0) << "never inside the call";
        tw.update(kStep);
        EXPECT_EQ(done, 10) << "fires on the next update; the earlier tween of x was stopped";
        EXPECT_EQ(b.x, 5.0);
        for (int i = 0; i < 40; ++i) tw.update(kStep);
        EXPECT_EQ(done, 10);
        EXPECT_EQ(b.x, 5.0);
    }
}

TEST_F(TweenerTest, DeferredCallRunsOnTheFirstUpdateAfterTheCall) {
    std::vector<int> calls;
    // i is captured by value because the calls run after the loop has ended.
    for (int i = 0; i < 3; ++i) tweener.delayedCall(&box, 0.00001, [&calls, i] { calls.push_back(i); });
    // A delay of exactly one step is still due on the first update.
    tweener.delayedCall(&box, kStep, [&] { calls.push_back(3); });
    tweener.delayedCall(&box, 0.0, [&] { calls.push_back(4); });
    tweener.to(&box, 0.5, {{&box.x, 1.0}});
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(tweener.isTweening(&box));
    updates(1);
    EXPECT_EQ(calls, (std::vector<int>{0, 1, 2, 3, 4})) << "all pending, in order, none stopped by overwrite";
    updates(3);
    EXPECT_EQ(calls.size(), 5u);
}

TEST_F(TweenerTest, TweensStartedByACompletionAdvanceFromTheNextUpdate) {
    int deferred = 0;
    // Due on update 1. What it starts must wait for update 2, even the call whose delay is shorter
    // than a step; the tween then covers a third of 9.
    tweener.delayedCall(&box, 0.01, [&] {
        tweener.to(&box, 0.1, {{&box.x, 9.0}}, {.easing = Easing::linear});
        tweener.delayedCall(&box, 0.00001, [&] { ++deferred; });
    });
    updates(1);
    EXPECT_EQ(box.x, 0.0);
    EXPECT_EQ(deferred, 0);
    updates(1);
    EXPECT_NEAR(box.x, 3.0, 1e-12);
    EXPECT_EQ(deferred, 1);
}

TEST_F(TweenerTest, RepeatAndReflectPlayPassesInOrder) {
    // Quadratic in over 3 updates a pass: 1/9, 4/9, then the pass boundary.
    struct Case {
        int repeat;
        bool reflect;
        std::vector<double> values;
    };
    // At 1/3 and 2/3 of a pass the values are 1/9 and 4/9. Without reflect, the update on a
    // boundary shows the next pass's start, 0, and the end value 1 appears only after the last
    // pass. With reflect, an odd repeat finishes on the start value.
    const Case cases[] = {
        // The return pass is the first played backwards in time, not another
        // quadratic in from the top (which would give 8/9, 5/9).
        {1, true, {1.0 / 9, 4.0 / 9, 1.0, 4.0 / 9, 1.0 / 9, 0.0}},
        {1, false, {1.0 / 9, 4.0 / 9, 0.0, 1.0 / 9, 4.0 / 9, 1.0}},
        {2, true, {1.0 / 9, 4.0 / 9, 1.0, 4.0 / 9, 1.0 / 9, 0.0, 1.0 / 9, 4.0 / 9, 1.0}},
        {0, true, {1.0 / 9, 4.0 / 9, 1.0}},
    };
    for (const Case& c : cases) {
        Tweener tw;
        double x = 0;
        int done = 0;
        tw.to(&x, 0.1, {{&x, 1.0}},
              {.easing = Easing::quadIn,
               .onComplete = [&] { ++done; },
               .repeat = c.repeat,
               .reflect = c.reflect});
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            // Checked before each update, so a completion fired at an inner pass boundary is
            // caught.
            EXPECT_EQ(done, 0) << "repeat " << c.repeat << " update " << i + 1;
            tw.update(kStep);
            EXPECT_NEAR(x, c.values[i], 1e-9)
                << "repeat " << c.repeat << " reflect " << c.reflect << " update " << i + 1;
        }
        EXPECT_EQ(done, 1) << "one completion, after the last pass";
        EXPECT_EQ(x, c.values.back());
        for (int i = 0; i < 10; ++i) tw.update(kStep);
        EXPECT_EQ(done, 1);
    }
}
