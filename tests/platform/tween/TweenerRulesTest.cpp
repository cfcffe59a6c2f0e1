/*
 * Pins down how tweens on one Tweener affect each other and what stops them: a later tween on the
 * same field, set(), kills from outside or from a completion, an expired guard, and a callback
 * that throws. The tests start tweens and deferred calls, step time in updates of kStep, then
 * compare field values and a counter raised by the callbacks. A stopped tween shows as a field
 * that stays put together with a completion that did not run.
 */
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/tween/TweenerFixture.h"

using namespace platform::tween;
using platform::tween::testing::Box;
using platform::tween::testing::kStep;
using platform::tween::testing::TweenerTest;

TEST_F(TweenerTest, OverwriteStopsWholeEarlierTweensSharingAField) {
    struct Case {
        const char* name;
        bool overwrite;
        double earlierDelay;
        bool sharesField;
        bool earlierStopped;
    };
    const Case cases[] = {
        {"on, shared field", true, 0.0, true, true},
        {"on, earlier still in its delay", true, 0.5, true, true},
        {"on, other fields only", true, 0.0, false, false},
        {"off, shared field", false, 0.0, true, false},
    };
    for (const Case& c : cases) {
        Tweener tw;
        Box b;
        int earlierDone = 0;
        tw.to(&b, 0.2, {{&b.x, 10.0}, {&b.y, 10.0}},
              {.delay = c.earlierDelay, .onComplete = [&] { ++earlierDone; }});
        // One update puts the earlier tween in motion, or leaves it waiting if it has the 0.5 s
        // delay, before the second tween arrives.
        tw.update(kStep);
        if (c.sharesField)
            tw.to(&b, 0.1, {{&b.x, -5.0}}, {.overwrite = c.overwrite});
        else
            tw.to(&b, 0.1, {{&b.alpha, 0.0}}, {.overwrite = c.overwrite});
        // Read after the second tween is made, so a later change in y can only come from the
        // earlier tween, the only one that moves y.
        const double yBefore = b.y;
        // Even the delayed tween would need just 0.5 + 0.2 = 0.7 s, or 21 updates, so 40 leave no
        // doubt that a missing completion means it was stopped.
        for (int i = 0; i < 40; ++i) tw.update(kStep);
        EXPECT_EQ(earlierDone, c.earlierStopped ? 0 : 1) << c.name;
        EXPECT_EQ(b.y == yBefore, c.earlierStopped) << c.name << ": the whole tween stops, y included";
        if (!c.sharesField) {
            EXPECT_EQ(b.alpha, 0.0) << c.name;
        }
    }
}

TEST_F(TweenerTest, CoexistingTweensLetTheLaterCreatedWin) {
    int done = 0;
    tweener.to(&box, 0.3, {{&box.x, 10.0}}, {.easing = Easing::linear, .onComplete = [&] { ++done; }});
    tweener.to(&box, 0.3, {{&box.x, 20.0}},
               {.easing = Easing::linear, .onComplete = [&] { ++done; }, .overwrite = false});
    updates(1);
    // The later one begins after the earlier has written, and starts from there.
    const double start = 10.0 / 9;
    // That is 1.111 + 18.889 / 9 = 3.210. Had the later tween read its start when it was created,
    // x would be 20 / 9 = 2.222.
    EXPECT_NEAR(box.x, start + (20.0 - start) / 9, 1e-12);
    // Both tweens end on update 9 and both complete; the later one writes last, so x ends on 20
    // and not 10.
    updates(8);
    EXPECT_EQ(box.x, 20.0);
    EXPECT_EQ(done, 2);
}

TEST_F(TweenerTest, SetStopsTheFieldsTweensAndWritesAtOnce) {
    int done = 0;
    // overwrite = false governs what this tween does to earlier ones. It gives no shelter from
    // set(), which stops it all the same.
    tweener.to(&box, 0.3, {{&box.x, 10.0}}, {.onComplete = [&] { ++done; }, .overwrite = false});
    tweener.to(&box, 0.3, {{&box.y, 10.0}});
    tweener.set(&box, {{&box.x, 2.0}});
    EXPECT_EQ(box.x, 2.0);
    updates(10);
    EXPECT_EQ(box.x, 2.0);
    EXPECT_EQ(box.y, 10.0);
    EXPECT_EQ(done, 0);
}

TEST_F(TweenerTest, KillingStopsWithoutCompletion) {
    Box other;
    int done = 0;
    const auto count = [&] { ++done; };
    tweener.to(&box, 0.3, {{&box.x, 10.0}}, {.onComplete = count});
    // A zero length writes y at once but leaves its completion pending, so the kill below has to
    // drop that too, along with the deferred call.
    tweener.to(&box, 0.0, {{&box.y, 3.0}}, {.onComplete = count});
    tweener.delayedCall(&box, 0.00001, count);
    // Adding 100 instead of 1 lets the one counter tell whose completion ran. This one is due
    // after 0.2 + 0.3 s, on update 15 of the 20.
    tweener.to(&other, 0.3, {{&other.x, 10.0}}, {.delay = 0.2, .onComplete = [&] { done += 100; }});
    tweener.killTweensOf(&box);
    EXPECT_FALSE(tweener.isTweening(&box));
    EXPECT_TRUE(tweener.isTweening(&other)) << "still in its delay";
    updates(20);
    EXPECT_EQ(box.x, 0.0);
    EXPECT_EQ(done, 100);

    tweener.to(&box, 0.3, {{&box.x, 10.0}}, {.onComplete = count});
    // Moves x part of the way, so that the value frozen by killAll() is neither the start nor the
    // target.
    updates(2);
    tweener.delayedCall(&other, 0.00001, count);
    tweener.killAll();
    const double x = box.x;
    updates(20);
    EXPECT_EQ(box.x, x);
    EXPECT_EQ(done, 100) << "pending deferred calls are dropped too";
    EXPECT_FALSE(tweener.isTweening(&box));
    EXPECT_FALSE(tweener.isTweening(&other));
}

TEST_F(TweenerTest, CompletionsMayKillTweensNotYetAdvanced) {
    Box other;
    std::vector<int> calls;
    // All three end on update 3; the first kills the other two before their turn.
    tweener.to(&box, 0.1, {{&box.x, 1.0}}, {.onComplete = [&] {
        calls.push_back(1);
        tweener.killTweensOf(&other);
        // This tween has the same target, but x already holds its final value when the completion
        // runs, so the kill cannot take that back.
        tweener.killTweensOf(&box);
    }});
    tweener.to(&other, 0.1, {{&other.x, 1.0}}, {.onComplete = [&] { calls.push_back(2); }});
    tweener.to(&box, 0.1, {{&box.y, 1.0}}, {.onComplete = [&] { calls.push_back(3); }});
    updates(2);
    // Values after update 2. Without the kills, update 3 would carry both fields on to 1.
    const double otherX = other.x;
    const double boxY = box.y;
    updates(5);
    EXPECT_EQ(calls, (std::vector<int>{1}));
    EXPECT_EQ(box.x, 1.0);
    EXPECT_EQ(other.x, otherX);
    EXPECT_EQ(box.y, boxY);
}

TEST_F(TweenerTest, ACompletionMayClearEverythingAndStartAgain) {
    Box other;
    int otherDone = 0;
    tweener.to(&box, 0.1, {{&box.x, 1.0}}, {.onComplete = [&] {
        tweener.killAll();
        // Started in the middle of update 3, so alpha is still 1 after it; update 4 takes the
        // first third, 1 - 1/3.
        tweener.to(&box, 0.1, {{&box.alpha, 0.0}}, {.easing = Easing::linear});
    }});
    tweener.to(&other, 0.1, {{&other.x, 1.0}}, {.onComplete = [&] { ++otherDone; }});
    updates(3);
    EXPECT_EQ(otherDone, 0);
    EXPECT_FALSE(tweener.isTweening(&other));
    EXPECT_TRUE(tweener.isTweening(&box));
    EXPECT_EQ(box.alpha, 1.0);
    updates(1);
    EXPECT_NEAR(box.alpha, 2.0 / 3, 1e-12);
}

TEST_F(TweenerTest, AnExpiredGuardDropsTheTweenWithoutTouchingIt) {
    struct Owner {
        Box box;
    };
    auto owner = std::make_shared<Owner>();
    int done = 0;
    // The callbacks here capture only done. Capturing owner by value would keep it alive, and the
    // guard would not expire.
    tweener.to(owner, 0.3, {{&owner->box.x, 10.0}}, {.onComplete = [&] { ++done; }});
    tweener.delayedCall(owner, 0.2, [&] { ++done; });
    updates(2);
    EXPECT_TRUE(tweener.isTweening(owner.get()));
    // Taken while the owner lives, because get() gives null after the reset. From then on it
    // serves only as a key to look up and is not dereferenced here.
    const void* const key = owner.get();
    owner.reset();
    EXPECT_FALSE(tweener.isTweening(key));
    updates(20);  // the sanitizer reports any write to the freed owner
    EXPECT_EQ(done, 0);

    // A guard apart from the fields' storage shows that nothing is written.
    auto guard = std::make_shared<int>(0);
    const Target guarded(&box, guard);
    tweener.to(guarded, 0.3, {{&box.x, 10.0}}, {.onComplete = [&] { ++done; }});
    updates(1);
    EXPECT_GT(box.x, 0.0);
    guard.reset();
    const double x = box.x;
    updates(20);
    EXPECT_EQ(box.x, x);
    // With the guard gone, new requests are ignored as well, even set() and a zero-length tween,
    // which otherwise write during the call.
    tweener.set(guarded, {{&box.x, 5.0}});
    tweener.to(guarded, 0.0, {{&box.y, 5.0}}, {.onComplete = [&] { ++done; }});
    tweener.delayedCall(guarded, 0.0, [&] { ++done; });
    updates(2);
    EXPECT_EQ(box.x, x);
    EXPECT_EQ(box.y, 0.0);
    EXPECT_EQ(done, 0);
}

TEST_F(TweenerTest, UpdateIsNotReentrantAndSurvivesAThrowingCompletion) {
    bool nestedThrew = false;
    // The inner update must throw and leave the outer one running. Catching here keeps that error
    // from reaching updates(), where only the runtime_error is expected.
    tweener.delayedCall(&box, 0.0, [&] {
        try {
            tweener.update(kStep);
        } catch (const std::logic_error&) {
            nestedThrew = true;
        }
    });
    // Deferred calls run before tweens advance, so this throw leaves x at 0.
    tweener.delayedCall(&box, 0.0, [] { throw std::runtime_error("bad callback"); });
    tweener.to(&box, 0.1, {{&box.x, 1.0}}, {.easing = Easing::linear});
    EXPECT_THROW(updates(1), std::runtime_error);
    EXPECT_TRUE(nestedThrew);
    EXPECT_EQ(box.x, 0.0) << "the throw cut the update short";
    // Works only if the throw released the guard against nested updates and the throwing call is
    // no longer queued.
    updates(1);
    EXPECT_NEAR(box.x, 1.0 / 3, 1e-12);
}
