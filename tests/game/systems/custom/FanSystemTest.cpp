/*
 * Checks how impulse givers push bodies and how a fan places, drives and removes the giver it
 * owns. Scenes are built as text with instance() and load(), advanced with frames(), and judged by
 * mass times velocity, which in a world without gravity equals the sum of the impulses a body
 * received. The y axis points down, so a giver of strength p at rotation r pushes by (p sin r, -p
 * cos r). The first tests place givers alone; the later ones reach a giver through its fan's
 * impulseGiverEntity.
 */
#include <cmath>
#include <numbers>

#include "brenvale/components/Animation.h"
#include "brenvale/components/SpriteRenderer.h"
#include "game/components/Fan.h"
#include "game/components/ImpulseGiver.h"
#include "game/systems/custom/GadgetFixture.h"

namespace gadget_test {
namespace {

using gadget_test::PrintTo;

using brenvale::components::Animation;
using brenvale::components::SpriteRenderer;
using game::components::Fan;
using game::components::ImpulseGiver;

// The text in more lands inside the element's tag, so it has to be attributes such as soundData,
// not child elements. std::to_string keeps six decimals, so 500 becomes 500.000000.
std::string giverFields(double impulseValue, const std::string& more = "") {
    return "<component cclass=\"components::ImpulseGiver\" impulseValue=\"" + std::to_string(impulseValue) +
           "\" " + more + "/>";
}

// A body of two shapes, which the world asks about pair by pair.
std::string twoShapedBody(const std::string& id, double x, double y) {
    // The circle sits 15 below the body's origin, so the two shapes are distinct parts of one body
    // and can both lie in a giver at once.
    return "<entity><component cclass=\"brenvale.components::Transform\" x=\"" + std::to_string(x) +
           "\" y=\"" + std::to_string(y) +
           "\"/>"
           "<component cclass=\"brenvale.components::SpriteRenderer\" drawable=\"{asset:'gadget_crate'}\"/>"
           "<component cclass=\"brenvale.components::RigidBody\" type=\"dynamic\"/>"
           "<component cclass=\"brenvale.components::ColliderBox\" width=\"20\" height=\"20\" "
           "material=\"{prefab:'rock'}\"/>"
           "<component cclass=\"brenvale.components::ColliderCircle\" radius=\"10\" offset_y=\"15\" "
           "material=\"{prefab:'rock'}\"/>"
           "<component cclass=\"brenvale.components::Collisions\" collisionGroup=\"default\" "
           "collideWith=\"['default']\"/>"
           "<component cclass=\"brenvale.components::EditorProperties\" id=\"" +
           id + "\"/></entity>";
}

// One row of the rotation table; push is the expected change of momentum in world axes, so it
// holds for bodies of different mass.
struct PushCase {
    const char* name;
    double rotation;
    Vec2 push;  // of a giver with impulseValue 500
};

class GiverPush : public GadgetTest, public ::testing::WithParamInterface<PushCase> {};

// Every body inside gets the push once per physics step, along the giver's up direction, and passes on.
TEST_P(GiverPush, PushesEveryBodyInsideOncePerStep) {
    const PushCase& c = GetParam();
    // The two balls and the pair are spread around the giver's centre at (400, 250) so that they
    // lie in it together. The pair is the telling case: if its two shapes were counted separately,
    // it would end with a momentum of 1000 instead of 500.
    load(instance("impulser1", "giver", 400, 250, giverFields(500), c.rotation) +
         instance("ball_free", "ball", 380, 235) + instance("ball_free", "other", 420, 235) +
         twoShapedBody("pair", 400, 262));
    // A single frame, so the momentum below is that of one push and not a running total.
    frames();
    for (const char* id : {"ball", "other", "pair"}) {
        const EntityPtr body = byId(id);
        EXPECT_NEAR(mass(body) * velocity(body).x, c.push.x, 1e-6) << id;
        EXPECT_NEAR(mass(body) * velocity(body).y, c.push.y, 1e-6) << id;
    }
    // The giver also keeps the push as a world vector in impulse, already turned by its rotation;
    // it is compared here with the same expected values.
    const Vec2 last = byId("giver")->get<ImpulseGiver>()->impulse;
    EXPECT_NEAR(last.x, c.push.x, 1e-9);
    EXPECT_NEAR(last.y, c.push.y, 1e-9);
}

// For UpAndLeft, r is -45 degrees, so sin r is -0.7071 and cos r is 0.7071, which gives about
// (-353.6, -353.6). The names become part of the test names, so they must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(Rotations, GiverPush,
                         ::testing::Values(PushCase{"Up", 0, {0, -500}},
                                           PushCase{"TurnedRight", std::numbers::pi / 2, {500, 0}},
                                           PushCase{"UpAndLeft",
                                                    -std::numbers::pi / 4,
                                                    {-500 * std::sqrt(0.5), -500 * std::sqrt(0.5)}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The ball lies between the two centres and within reach of both. The upward giver adds (0, -100)
// and the turned one (100, 0), so each axis shows one giver's share and a lost push would leave a
// zero.
TEST_F(GadgetTest, TwoGiversTouchingOneBodyBothPushItInTheStep) {
    load(instance("impulser1", "up", 400, 250, giverFields(100)) +
         instance("impulser1", "right", 420, 250, giverFields(100), std::numbers::pi / 2) +
         instance("ball_free", "ball", 410, 250));
    frames();
    const EntityPtr ball = byId("ball");
    EXPECT_NEAR(mass(ball) * velocity(ball).x, 100, 1e-6);
    EXPECT_NEAR(mass(ball) * velocity(ball).y, -100, 1e-6);
}

TEST_F(GadgetTest, DisabledGiverNeitherPushesNorStopsAndStartsPushingWhenSwitchedOn) {
    load(instance("impulser1", "giver", 400, 250, giverFields(50)) + instance("ball_free", "ball", 400, 250));
    const EntityPtr giver = byId("giver"), ball = byId("ball");
    // The signal acts at once: the label is checked before any frame has run.
    giver->get<ImpulseGiver>()->switchSignal.dispatch(giver, "on/off");
    EXPECT_EQ(giver->get<Animation>()->animatorState->label, "off");
    // At 30 pixels per second the ball drifts about 3 pixels in three frames, so it is still
    // inside when the giver is switched on again. The comparisons are exact because nothing may
    // alter the velocity meanwhile.
    setVelocity(ball, {0, 30});
    frames(3);
    EXPECT_EQ(velocity(ball).x, 0);
    EXPECT_EQ(velocity(ball).y, 30);
    giver->get<ImpulseGiver>()->switchSignal.dispatch(giver, "on/off");
    EXPECT_EQ(giver->get<Animation>()->animatorState->label, "on");
    frames();
    // The drift of 30 is taken off first, leaving the change made by one push of 50 upward.
    EXPECT_NEAR(mass(ball) * (velocity(ball).y - 30), -50, 1e-6);
}

// The giver pushes in every one of the 30 frames, but a sound may start once in ten, hence 30 / 10
// = 3 sounds.
TEST_F(GadgetTest, GiverSoundsAtMostOnceEveryTenFrames) {
    load(instance("impulser1", "giver", 400, 250, giverFields(1, "soundData=\"{asset:'throw_2'}\"")) +
         instance("ball_free", "ball", 400, 250));
    const EntityPtr ball = byId("ball");
    for (int i = 0; i < 30; ++i) {
        // Without the reset the pushes would add up and carry the ball out, ending the sounds
        // early.
        setVelocity(ball, {0, 0});  // stays inside
        frames();
    }
    EXPECT_EQ(sounds().size(), 3u);
}

// One row of the fan table. A negative impulse goes with side -1, since the giver then sits below
// the fan and pushes down.
struct FanCase {
    const char* name;
    double rotation;
    double impulse;
    int side;  // +1: the giver lies beyond the fan's top edge, -1: beyond its bottom edge
};

class FanGiver : public GadgetTest, public ::testing::WithParamInterface<FanCase> {};

// The fan's giver lies in front of its edge along its push (half of each one's height from the fan's
// centre), turned as the fan, and pushes with the fan's impulse whatever its own prefab says.
TEST_P(FanGiver, GiverInFrontOfTheFanPushesWithTheFansImpulse) {
    const FanCase& c = GetParam();
    // The override sets the impulse on the fan alone, so a matching impulseValue on the giver must
    // have come from the fan.
    load(instance("fan1", "fan", 400, 300,
                  "<component cclass=\"components::Fan\" impulse=\"" + std::to_string(c.impulse) + "\"/>",
                  c.rotation));
    const EntityPtr fan = byId("fan");
    const EntityPtr giver = fan->get<Fan>()->impulseGiverEntity;
    // The giver is already in the engine when load() returns; no frame is needed to create it.
    ASSERT_TRUE(inEngine(giver));
    const double reach = (giver->get<SpriteRenderer>()->drawable->rect.height +
                          fan->get<SpriteRenderer>()->drawable->rect.height) /
                         2;
    const auto at = giver->get<Transform>();
    // With side 1 and rotation 0 the giver is at (400, 300 - reach); turned right by 90 degrees it
    // is at (400 + reach, 300). With side -1 and rotation 0 it is at (400, 300 + reach).
    EXPECT_NEAR(at->x, 400 + c.side * reach * std::sin(c.rotation), 1e-9);
    EXPECT_NEAR(at->y, 300 - c.side * reach * std::cos(c.rotation), 1e-9);
    EXPECT_EQ(at->rotation, c.rotation);
    EXPECT_EQ(giver->get<ImpulseGiver>()->impulseValue, c.impulse);

    // This second load adds to the scene and leaves the fan and giver in place. The ball goes to
    // the giver's centre, which was read from its transform above.
    load(instance("ball_free", "ball", at->x, at->y));
    frames();
    const EntityPtr ball = byId("ball");
    EXPECT_NEAR(mass(ball) * velocity(ball).x, c.impulse * std::sin(c.rotation), 1e-6);
    // For an impulse of -40 at rotation 0 this is +40, a push down; for an impulse of 0 the ball
    // must stay at rest.
    EXPECT_NEAR(mass(ball) * velocity(ball).y, -c.impulse * std::cos(c.rotation), 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Cases, FanGiver,
                         ::testing::Values(FanCase{"Up", 0, 40, 1},
                                           FanCase{"TurnedRight", std::numbers::pi / 2, 40, 1},
                                           FanCase{"NegativeBelowPushingDown", 0, -40, -1},
                                           // No push: placed along the fan's up direction.
                                           FanCase{"ZeroImpulse", 0, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GadgetTest, FanPassesOnOffToItsGiverAndGiverSwitchedDirectlyFallsOutOfStep) {
    load(instance("fan1", "fan", 400, 300));
    const EntityPtr fan = byId("fan");
    const auto f = fan->get<Fan>();
    const EntityPtr giver = f->impulseGiverEntity;
    const auto g = giver->get<ImpulseGiver>();
    // Bound by reference, so the later checks read the current labels without fetching them again.
    const std::string& fanLabel = fan->get<Animation>()->animatorState->label;
    const std::string& giverLabel = giver->get<Animation>()->animatorState->label;

    f->switchSignal.dispatch(fan, "on/off");
    EXPECT_FALSE(f->bEnabled);
    EXPECT_FALSE(g->bEnabled);
    EXPECT_EQ(fanLabel, "off");
    EXPECT_EQ(giverLabel, "off");
    f->switchSignal.dispatch(fan, "on/off");
    EXPECT_TRUE(f->bEnabled);
    EXPECT_TRUE(g->bEnabled);
    EXPECT_EQ(fanLabel, "on");

    // The fan passes on a toggle, not its own state. Switching the giver alone turns it off while
    // the fan stays on; the fan's next switch then flips both, leaving the fan off and the giver
    // on.
    g->switchSignal.dispatch(giver, "on/off");
    f->switchSignal.dispatch(fan, "on/off");
    EXPECT_FALSE(f->bEnabled);
    EXPECT_TRUE(g->bEnabled);
}

TEST_F(GadgetTest, FansGiverLeavesWithTheFan) {
    load(instance("fan1", "fan", 400, 300));
    const EntityPtr fan = byId("fan");
    const EntityPtr giver = fan->get<Fan>()->impulseGiverEntity;
    // Removal is checked after a frame has run. The local pointers keep both entities alive, so
    // they can still be examined once they have left the engine.
    BrenApp::instance->collectEntity(fan);
    frames();
    EXPECT_FALSE(inEngine(fan));
    EXPECT_FALSE(inEngine(giver));
    // The fan's component also drops its reference, so the removed giver is not kept alive through
    // it.
    EXPECT_EQ(fan->get<Fan>()->impulseGiverEntity, nullptr);
}

}  // namespace
}  // namespace gadget_test
