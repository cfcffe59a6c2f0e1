#include <cmath>
#include <numbers>

#include "brenvale/components/Animation.h"
#include "brenvale/components/SpriteRenderer.h"
#include "game/components/Spring.h"
#include "game/components/SpringHead.h"
#include "game/systems/custom/GadgetFixture.h"

namespace gadget_test {
namespace {

using gadget_test::PrintTo;

using brenvale::components::Animation;
using game::components::Spring;

const std::string& labelOf(const EntityPtr& e) {
    return e->get<Animation>()->animatorState->label;
}

struct LaunchCase {
    const char* name;
    const char* prefab;
    double rotation;
    double impulse;
    double vx;  // the ball's sideways speed as it falls, kept through the launch
};

class SpringLaunch : public GadgetTest, public ::testing::WithParamInterface<LaunchCase> {};

// The launch is the pad's impulse along its up direction given to a body whose vertical speed was
// cleared first: mass times the change of velocity from (vx, 0).
TEST_P(SpringLaunch, GivesThePadsImpulseAfterClearingTheVerticalSpeed) {
    const LaunchCase& c = GetParam();
    load(instance(c.prefab, "pad", 400, 300,
                  "<component cclass=\"components::Spring\" impulse=\"" + std::to_string(c.impulse) +
                      "\" specialFX=\"teleport\"/>",
                  c.rotation) +
         instance("ball_free", "ball", 400, 235));
    const EntityPtr ball = byId("ball");
    setVelocity(ball, {c.vx, 240});
    for (int i = 0; i < 30 && velocity(ball).y == 240; ++i) frames();

    const Vec2 v = velocity(ball);
    const double m = mass(ball);
    EXPECT_NEAR(m * (v.x - c.vx), c.impulse * std::sin(c.rotation), 1e-6) << v;
    EXPECT_NEAR(m * v.y, -c.impulse * std::cos(c.rotation), 1e-6) << v;
    EXPECT_EQ(labelOf(byId("pad")), "activate");
    EXPECT_EQ(sounds(), std::vector<std::string>{"throw_2"});
    EXPECT_EQ(effects, (std::vector<Effect>{{"teleport", 400, 300}}));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, SpringLaunch,
    ::testing::Values(LaunchCase{"PadUp", "spring_pad", 0, 300, 40},
                      LaunchCase{"PadTurnedRightLaunchesRight", "spring_pad", std::numbers::pi / 2, 300, 0},
                      LaunchCase{"PadNegativeLaunchesDown", "spring_pad", 0, -300, 40},
                      LaunchCase{"SolidPadOnTheOngoingContact", "spring_pad_solid", 0, 300, 0},
                      LaunchCase{"HeadMode", "spring_head_pad", 0, 300, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GadgetTest, PreContactPadLetsBodiesThroughWhileRechargingAndFiresAgainWhenIdle) {
    // Side by side over the pad, so that the first, going up, meets neither of the others coming down.
    load(instance("spring_pad", "pad", 400, 300) + instance("ball_free", "first", 378, 235) +
         instance("ball_free", "second", 422, 200) + instance("ball_free", "third", 422, 0));
    const EntityPtr first = byId("first"), second = byId("second"), third = byId("third");
    for (const auto& ball : {first, second, third}) setVelocity(ball, {0, 240});
    // The first is launched, the second comes while "activate" plays and falls through.
    for (int i = 0; i < 30 && position(second).y < 330; ++i) frames();
    EXPECT_LT(velocity(first).y, 0);
    EXPECT_EQ(velocity(second).y, 240);
    EXPECT_GT(position(second).y, 330);
    // Six frames of 0.08 s: ready again before the third arrives, 1.25 s after the start.
    for (int i = 0; i < 60 && velocity(third).y == 240; ++i) frames();
    EXPECT_LT(velocity(third).y, 0);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"throw_2", "throw_2"}));
}

struct SwitchedOffCase {
    const char* name;
    const char* prefab;
    bool passesThrough;
};

class SwitchedOffSpring : public GadgetTest, public ::testing::WithParamInterface<SwitchedOffCase> {};

TEST_P(SwitchedOffSpring, LaunchesNothingAndIsReadyAgainWhenSwitchedBackOn) {
    load(instance(GetParam().prefab, "pad", 400, 300) + instance("ball_free", "ball", 400, 235));
    const EntityPtr pad = byId("pad"), ball = byId("ball");
    const auto spring = pad->get<Spring>();
    spring->switchSignal.dispatch(pad, "on/off");
    EXPECT_FALSE(spring->bEnabled);
    EXPECT_EQ(labelOf(pad), "off");
    setVelocity(ball, {0, 240});
    frames(15);
    // A pre-contact pad is never solid; one on the ongoing contact catches the ball.
    if (GetParam().passesThrough) {
        EXPECT_EQ(velocity(ball).y, 240);
        EXPECT_GT(position(ball).y, 300);
    } else {
        EXPECT_NEAR(velocity(ball).y, 0, 1);
        EXPECT_NEAR(position(ball).y, 300 - 19 - 14, 1);
    }
    spring->switchSignal.dispatch(pad, "off/on");  // not a command it knows
    EXPECT_FALSE(spring->bEnabled);
    spring->switchSignal.dispatch(pad, "on/off");
    EXPECT_TRUE(spring->bEnabled);
    EXPECT_EQ(labelOf(pad), "idle");
    EXPECT_TRUE(sounds().empty());
}

INSTANTIATE_TEST_SUITE_P(Modes, SwitchedOffSpring,
                         ::testing::Values(SwitchedOffCase{"PreContact", "spring_pad", true},
                                           SwitchedOffCase{"Ongoing", "spring_pad_solid", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GadgetTest, PadKeepsTheDirectionItHadWhenItEnteredTheEngine) {
    load(instance("spring_pad", "pad", 400, 300) + instance("ball_free", "ball", 400, 235));
    world().setAngle(bodyOf(byId("pad")), std::numbers::pi / 2);
    frames();
    EXPECT_NEAR(byId("pad")->get<Transform>()->rotation, std::numbers::pi / 2, 1e-12);
    const EntityPtr ball = byId("ball");
    setVelocity(ball, {0, 240});
    for (int i = 0; i < 30 && velocity(ball).y == 240; ++i) frames();
    EXPECT_NEAR(velocity(ball).x, 0, 1e-9);
    EXPECT_NEAR(mass(ball) * velocity(ball).y, -300, 1e-6);
}

struct HeadCase {
    const char* name;
    double rotation;
    double impulse;
    Vec2 at;  // where the head is placed, for a pad at (400, 300)
};

class SpringHeadPlacement : public GadgetTest, public ::testing::WithParamInterface<HeadCase> {};

// Inside the pad's edge along its impulse: offset by half the pad's height less half the head's (40
// and 8 px high), turned as the pad, and unseen.
TEST_P(SpringHeadPlacement, HeadLiesInsideThePadsEdgeAlongItsImpulse) {
    const HeadCase& c = GetParam();
    load(instance("spring_head_pad", "pad", 400, 300,
                  "<component cclass=\"components::Spring\" impulse=\"" + std::to_string(c.impulse) + "\"/>",
                  c.rotation));
    const EntityPtr head = byId("pad")->get<Spring>()->springHeadEntity;
    ASSERT_TRUE(inEngine(head));
    const auto at = head->get<Transform>();
    EXPECT_NEAR(at->x, c.at.x, 1e-9);
    EXPECT_NEAR(at->y, c.at.y, 1e-9);
    EXPECT_EQ(at->rotation, c.rotation);
    EXPECT_EQ(head->get<brenvale::components::SpriteRenderer>()->alpha, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpringHeadPlacement,
                         ::testing::Values(HeadCase{"Up", 0, 300, {400, 284}},
                                           HeadCase{"NegativeTowardTheBottom", 0, -300, {400, 316}},
                                           HeadCase{"TurnedRight", std::numbers::pi / 2, 300, {416, 300}},
                                           // No impulse: placed along the pad's up direction.
                                           HeadCase{"ZeroImpulse", 0, 0, {400, 284}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GadgetTest, HeadLeavesWithItsPadAndLaunchesNothingAfterwards) {
    load(instance("spring_head_pad", "pad", 400, 300) + instance("ball_free", "ball", 400, 235));
    const EntityPtr pad = byId("pad");
    const EntityPtr head = pad->get<Spring>()->springHeadEntity;
    BrenApp::instance->collectEntity(pad);
    frames();
    EXPECT_FALSE(inEngine(pad));
    EXPECT_FALSE(inEngine(head));
    EXPECT_EQ(head->get<game::components::SpringHead>()->impulseSignal.numListeners(), 0u);
    const EntityPtr ball = byId("ball");
    setVelocity(ball, {0, 240});
    frames(15);
    EXPECT_EQ(velocity(ball).y, 240);
}

}  // namespace
}  // namespace gadget_test
