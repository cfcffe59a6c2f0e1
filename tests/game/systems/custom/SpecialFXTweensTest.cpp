/*
 * Runs the tarvo_ helpers on a single entity, steps a fixed number of frames and compares scale,
 * alpha or position with the value due at that moment. Helpers that change scale and alpha share
 * one table of cases, while those that move, remove or stop an entity have tests of their own. The
 * last tests drive KillOnTimer by itself, the component that tarvo_PopOutAndGo2 adds to take its
 * entity out of the engine. Times are easiest to follow in frames: 30 make one second.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "FXFixture.h"
#include "game/components/KillOnTimer.h"
#include "support/CaseNames.h"

namespace fx_test {
namespace {

using game::components::KillOnTimer;
using game::systems::custom::SpecialFXSystem;

// One expectation at a number of frames after the call: the fixed step is 1/30 s.
struct Check {
    // Counted from the call, not from the previous check. The list must be in ascending order,
    // because the test steps only the difference between neighbours.
    int frame;
    double scale;  // NaN: not checked
    double alpha;
};

// Marks a value as unchecked. It has to be tested with std::isnan, since NaN compares unequal even
// to itself.
constexpr double kNo = std::numeric_limits<double>::quiet_NaN();

// The start values matter as much as the call: the relative variants multiply by them, and some
// helpers overwrite them at once.
struct TweenCase : support::NamedCase {
    double startScale;
    double startAlpha;
    std::function<void(const EntityPtr&)> call;
    std::vector<Check> checks;
};

class TweenHelpers : public FXTest, public ::testing::WithParamInterface<TweenCase> {};

TEST_P(TweenHelpers, ReachTheirValuesOnTime) {
    const auto& c = GetParam();
    const auto e = addSprite();
    auto& t = *e->get<Transform>();
    auto& s = *e->get<SpriteRenderer>();
    t.scale_x = t.scale_y = c.startScale;
    s.alpha = c.startAlpha;
    // Comes after the start values are set, because a helper may read them as its base or write
    // its first values during the call. A check at frame 0 steps no frames and sees just those
    // immediate writes.
    c.call(e);
    int at = 0;
    for (const auto& check : c.checks) {
        frames(check.frame - at);
        at = check.frame;
        if (!std::isnan(check.scale)) {
            EXPECT_NEAR(t.scale_x, check.scale, 1e-9) << "frame " << at;
            EXPECT_NEAR(t.scale_y, check.scale, 1e-9) << "frame " << at;
        }
        if (!std::isnan(check.alpha)) {
            EXPECT_NEAR(s.alpha, check.alpha, 1e-9) << "frame " << at;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TweenHelpers,
    ::testing::Values(
        TweenCase{"popOutAbsolute",
                  1,
                  1,
                  [](const EntityPtr& e) { SpecialFXSystem::tarvo_PopOutAndStay1(e, 0, 1, true); },
                  {{0, 0.2, 0}, {15, 1.5, kNo}, {30, kNo, 1}, {45, 1, 1}, {60, 1, 1}}},
        TweenCase{"popOutRelative",
                  2,
                  0.5,
                  [](const EntityPtr& e) { SpecialFXSystem::tarvo_PopOutAndStay1(e, 0, 1, false); },
                  {{0, 0.4, 0}, {15, 3, kNo}, {30, kNo, 0.5}, {45, 2, 0.5}}},
        TweenCase{"popOutAfterDelay",
                  1,
                  1,
                  [](const EntityPtr& e) { SpecialFXSystem::tarvo_PopOutAndStay1(e, 0.5, 1, true); },
                  {{0, kNo, 0}, {15, 0.2, 0}, {30, 1.5, kNo}, {60, 1, 1}}},
        TweenCase{"blink",
                  1,
                  0.7,
                  [](const EntityPtr& e) { SpecialFXSystem::tarvo_Blink(e, 0.4, true, 0.3, 1); },
                  {{0, kNo, 1}, {6, kNo, 0.3}, {12, kNo, 1}, {20, 1, 1}}},
        TweenCase{"blinkingLoop",
                  3,
                  1,
                  [](const EntityPtr& e) { SpecialFXSystem::tarvo_BlinkingLoop1(e, 0.2, true, 0, 1); },
                  {{0, 1, 1}, {6, kNo, 0}, {12, kNo, 1}, {18, kNo, 0}}},
        TweenCase{"popInAbsoluteStartsFromItsScale",
                  2,
                  1,
                  [](const EntityPtr& e) { SpecialFXSystem::tarvo_PopInAndStay1(e, 0, 0.4, true); },
                  {{0, 2, 1}, {6, 1.2, 1}, {18, 0.4, 0}}},
        TweenCase{"popInRelativeStartsFromOne",
                  2,
                  1,
                  [](const EntityPtr& e) { SpecialFXSystem::tarvo_PopInAndStay1(e, 0, 0.4, false); },
                  {{0, 1, 1}, {6, 2.4, 1}, {18, 0.8, 0}}}),
    support::caseName);

// The swing takes 66 frames: out to the full offset at frame 9, back past the start by frame 27, a
// rest there until at least frame 30, then home.
TEST_F(FXTest, BumpSwingsBackRestsAndReturns) {
    const auto e = addSprite(100, 200);
    const auto& t = *e->get<Transform>();
    SpecialFXSystem::tarvo_Bump1(e, 15, 15, 1);
    frames(9);
    EXPECT_NEAR(t.x, 115, 1e-9);
    frames(18);
    // The back swing is three quarters of the bump on the other side: 0.75 × 15 = 11.25.
    EXPECT_NEAR(t.x, 100 - 11.25, 1e-9);
    EXPECT_NEAR(t.y, 200 - 11.25, 1e-9);
    frames(3);
    EXPECT_NEAR(t.x, 100 - 11.25, 1e-9);
    frames(36);
    EXPECT_NEAR(t.x, 100, 1e-9);
    EXPECT_NEAR(t.y, 200, 1e-9);
}

// The second call comes at the peak of the first, at x = 110, and takes that as its resting place.
// The entity therefore ends at 110, not at 100, and nothing left of the first bump pulls it back.
TEST_F(FXTest, SecondBumpRestsWhereTheFirstLeftTheEntity) {
    const auto e = addSprite(100, 200);
    const auto& t = *e->get<Transform>();
    SpecialFXSystem::tarvo_Bump1(e, 10, 0, 1);
    frames(9);
    SpecialFXSystem::tarvo_Bump1(e, 10, 0, 1);
    frames(100);
    EXPECT_NEAR(t.x, 110, 1e-9);
}

TEST_F(FXTest, MoveInAndStay2JumpsThenSlidesRelativeToTheStart) {
    const auto e = addSprite(100, 200);
    const auto& t = *e->get<Transform>();
    SpecialFXSystem::tarvo_MoveInAndStay2(e, 0, 0.5, false, 0, -50, 0, -30);
    EXPECT_DOUBLE_EQ(t.y, 150);
    frames(15);
    // Both offsets count from the y before the call: 200 − 50 = 150, then 200 − 30 = 170. Counting
    // the second from the jumped position would give 120.
    EXPECT_NEAR(t.y, 170, 1e-9);
    EXPECT_DOUBLE_EQ(t.x, 100);
}

TEST_F(FXTest, PopOutAndGoFadesThenLeavesOneStepAfterItsLastTween) {
    const auto e = addSprite();
    const auto& s = *e->get<SpriteRenderer>();
    SpecialFXSystem::tarvo_PopOutAndGo2(e, 0, 0.5, 1, 0.5, true);
    ASSERT_TRUE(e->has<KillOnTimer>());
    // The fade is done by a tween here, so the timer must only remove the entity and not write
    // alpha as well.
    EXPECT_FALSE(e->get<KillOnTimer>()->useAlpha);
    frames(52);  // 1.733 s: the fade starts at 1.75 s
    EXPECT_NEAR(s.alpha, 1, 1e-9);
    frames(16);  // 2.267 s
    EXPECT_NEAR(s.alpha, 0, 1e-9);
    // The tweens end at 2.25 s and the timer lasts one step longer, so at 2.267 s the entity is
    // fully faded but still present.
    EXPECT_TRUE(BrenApp::engine->contains(e));
    frames(1);  // 2.3 s, past 2.25 s + one step
    EXPECT_FALSE(BrenApp::engine->contains(e));
}

// Frame 5 lies in the middle of the growth, so a tween that survived the stop would change the
// scale within the next 30 frames.
TEST_F(FXTest, StopEndsEveryTweenOfTheEntity) {
    const auto e = addSprite();
    SpecialFXSystem::tarvo_PopOutAndStay1(e, 0, 1, true);
    frames(5);
    const double scale = e->get<Transform>()->scale_x;
    SpecialFXSystem::tarvo_stop(e);
    frames(30);
    EXPECT_DOUBLE_EQ(e->get<Transform>()->scale_x, scale);
}

// The required components depend on the helper: moving needs only a Transform, while blinking also
// needs a SpriteRenderer for its alpha. The entity gains them one at a time to show each limit.
TEST_F(FXTest, HelpersNeedTheComponentsTheyAnimate) {
    const auto bare = std::make_shared<platform::ecs::Entity>();
    EXPECT_THROW(SpecialFXSystem::tarvo_Bump1(bare, 1, 1, 1), std::invalid_argument);
    bare->add(std::make_shared<Transform>());
    EXPECT_NO_THROW(SpecialFXSystem::tarvo_MoveInAndStay1(bare, 0, 1, true, 5, 5));
    EXPECT_THROW(SpecialFXSystem::tarvo_Blink(bare, 1), std::invalid_argument);
}

struct TimerCase : support::NamedCase {
    double timer;
    bool useAlpha;
    int framesAlive;  // updates it survives
    double alphaAfterFirst;
};

class KillTimer : public FXTest, public ::testing::WithParamInterface<TimerCase> {};

// Alpha follows the share of time left: after one step of a 1 s timer it is 29/30. The entity
// survives thirty updates and goes on the thirty-first. Its alpha can still be read after removal
// because the test holds its own pointer.
TEST_P(KillTimer, CountsTheFixedStepAndFades) {
    const auto& c = GetParam();
    const auto e = addSprite();
    auto timer = std::make_shared<KillOnTimer>();
    timer->timer = c.timer;
    timer->useAlpha = c.useAlpha;
    e->add(timer);
    frames(1);
    EXPECT_NEAR(e->get<SpriteRenderer>()->alpha, c.alphaAfterFirst, 1e-9);
    EXPECT_FALSE(std::isnan(e->get<SpriteRenderer>()->alpha));
    frames(c.framesAlive - 1);
    EXPECT_EQ(BrenApp::engine->contains(e), c.framesAlive > 0);
    frames(1);
    EXPECT_FALSE(BrenApp::engine->contains(e));
}

INSTANTIATE_TEST_SUITE_P(Cases, KillTimer,
                         ::testing::Values(
                             // Thirty subtractions of 1/30 leave a remainder just above 0.
                             TimerCase{"oneSecond", 1, false, 30, 1},
                             TimerCase{"fading", 1, true, 30, 29.0 / 30},
                             // Nothing to measure the fade against: gone at once, not divided by zero.
                             TimerCase{"zeroWithAlpha", 0, true, 0, 0}),
                         support::caseName);

// The default timer is 1 s, so 60 frames would be twice its life. The countdown must stand still,
// not merely spare the entity, hence the check that the timer is unchanged.
TEST_F(FXTest, KillTimerOnOffPausesTheCountdown) {
    const auto e = addSprite();
    auto timer = std::make_shared<KillOnTimer>();
    e->add(timer);
    timer->switchSignal.dispatch(e, "on/off");
    frames(60);
    EXPECT_TRUE(BrenApp::engine->contains(e));
    EXPECT_DOUBLE_EQ(timer->timer, 1);
}

}  // namespace
}  // namespace fx_test
