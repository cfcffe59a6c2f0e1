/*
 * Checks the gadgets that move bodies without contact: impulse gainers, constant movers and
 * magnets. Entities come from text built by body() or instance(), and a test compares velocity,
 * momentum or position after a known number of frames. The host runs 30 frames per second, so a
 * strength or speed given per second is divided by 30 for one frame. There is no gravity, so a
 * change in velocity comes from the gadget or from the test itself.
 */
#include <cmath>

#include "game/components/ImpulseGainer.h"
#include "game/components/Magnet.h"
#include "game/systems/custom/GadgetFixture.h"

namespace gadget_test {
namespace {

using gadget_test::PrintTo;

using game::components::ImpulseGainer;
using game::components::Magnet;

// A body of the given kind at (x, y), with a circle of radius r and the given gadget elements.
std::string body(const std::string& id, const std::string& type, double x, double y, double r,
                 const std::string& gadgets) {
    // The gadgets text is inserted as whole component elements, and an empty string gives a plain
    // body. The radius matters to the magnet tests, which depend on where the body's edge lies.
    return "<entity><component cclass=\"brenvale.components::Transform\" x=\"" + std::to_string(x) +
           "\" y=\"" + std::to_string(y) + "\"/><component cclass=\"brenvale.components::SpriteRenderer\" " +
           "drawable=\"{asset:'gadget_ball'}\"/><component cclass=\"brenvale.components::RigidBody\" "
           "type=\"" +
           type + "\"/><component cclass=\"brenvale.components::ColliderCircle\" radius=\"" +
           std::to_string(r) + "\" material=\"{prefab:'rock'}\"/>" + gadgets +
           "<component cclass=\"brenvale.components::EditorProperties\" id=\"" + id + "\"/></entity>";
}

// Both values are impulses per second, along the world's axes.
std::string gainer(double x, double y) {
    return "<component cclass=\"components::ImpulseGainer\" impulseX=\"" + std::to_string(x) +
           "\" impulseY=\"" + std::to_string(y) + "\"/>";
}

TEST_F(GadgetTest, GainerPushesADynamicBodyEveryFrameUntilSwitchedOff) {
    load(body("gainer", "dynamic", 400, 250, 14, gainer(0, -300)));
    const EntityPtr e = byId("gainer");
    // Velocity is multiplied by mass below, so the expected numbers do not depend on the mass that
    // the shape and material give.
    const double m = mass(e);
    for (int frame = 1; frame <= 3; ++frame) {
        frames();
        // (0, -300) per second: (0, -10) each frame at 30 frames per second.
        EXPECT_NEAR(m * velocity(e).y, -10 * frame, 1e-9) << frame;
        EXPECT_EQ(velocity(e).x, 0);
    }
    e->get<ImpulseGainer>()->switchSignal.dispatch(e, "on/off");
    frames(2);
    // Two more frames leave the momentum at the -30 reached after three pushes of -10: switching
    // off ends the pushing but does not brake the body.
    EXPECT_NEAR(m * velocity(e).y, -30, 1e-9);
}

// Unlike a dynamic body, a kinematic one does not accumulate: the second frame gives 30 again, not
// 25 or 60, and the y velocity of 7 set in between is replaced by 0.
TEST_F(GadgetTest, GainerSetsAKinematicBodysVelocityEveryFrame) {
    load(body("gainer", "kinematic", 400, 250, 14, gainer(90, 0)));
    const EntityPtr e = byId("gainer");
    frames();
    EXPECT_NEAR(velocity(e).x, 30, 1e-9);
    setVelocity(e, {-5, 7});
    frames();
    EXPECT_NEAR(velocity(e).x, 30, 1e-9);
    EXPECT_EQ(velocity(e).y, 0);
}

// The same mover element is given to an entity with a rigid body and to one without. The first is
// displaced through its body, the second through its Transform.
TEST_F(GadgetTest, MoverDisplacesItsBodyOrItsSpriteWithoutTouchingVelocity) {
    const std::string mover = "<component cclass=\"components::ConstantMover\" velX=\"60\"/>";
    load(body("body", "dynamic", 400, 250, 14, mover) +
         "<entity><component cclass=\"brenvale.components::Transform\" x=\"100\" y=\"100\"/>"
         "<component cclass=\"brenvale.components::SpriteRenderer\" drawable=\"{asset:'gadget_ball'}\"/>" +
         mover + "<component cclass=\"brenvale.components::EditorProperties\" id=\"sprite\"/></entity>");
    const EntityPtr moving = byId("body"), sprite = byId("sprite");
    setVelocity(moving, {0, 15});
    frames();
    // Taken after the first frame, so the difference below covers one frame: 15 / 30 = 0.5 pixels
    // from the body's own velocity.
    const double y = position(moving).y;
    frames();
    // 60 px/s: 2 px a frame, besides what the body's own velocity carries it.
    EXPECT_NEAR(position(moving).x, 404, 1e-9);
    EXPECT_NEAR(position(moving).y - y, 0.5, 1e-9);
    EXPECT_EQ(velocity(moving).x, 0);
    EXPECT_EQ(velocity(moving).y, 15);
    // Two frames at 2 pixels each, from 100 to 104, just as for the body.
    EXPECT_NEAR(sprite->get<Transform>()->x, 104, 1e-9);
}

TEST_F(GadgetTest, MoverLeavesABodyThatIsOutOfTheWorldOutOfIt) {
    load(body("body", "dynamic", 400, 250, 14,
              "<component cclass=\"components::ConstantMover\" velX=\"60\"/>"));
    const EntityPtr moving = byId("body");
    // Out of the world the body is still displaced, 400 + 2 * 2 = 404, but moving it must not put
    // it back in.
    world().setInWorld(bodyOf(moving), false);
    frames(2);
    EXPECT_FALSE(world().isInWorld(bodyOf(moving)));
    EXPECT_NEAR(position(moving).x, 404, 1e-9);
}

// One row of the magnet table. A positive pull means toward the magnet, a negative one away from
// it.
struct PullCase {
    const char* name;
    double impulse;
    bool constant;
    double distance;  // of the body's centre to the right of the magnet's; its radius is 10
    double pull;      // mass times change of velocity in one frame, toward the magnet
};

class MagnetPull : public GadgetTest, public ::testing::WithParamInterface<PullCase> {};

TEST_P(MagnetPull, PullsBodiesWhollyInsideTowardItsCentre) {
    const PullCase& c = GetParam();
    load(instance("magnet1", "magnet", 400, 250,
                  "<component cclass=\"components::Magnet\" impulse=\"" + std::to_string(c.impulse) +
                      "\" radius=\"100\" bConstant=\"" + (c.constant ? "true" : "false") + "\"/>") +
         body("ball", "dynamic", 400 + c.distance, 250, 10, ""));
    const EntityPtr ball = byId("ball");
    frames();
    // The ball lies to the right, so a pull toward the magnet is a negative x velocity; the minus
    // sign makes it positive.
    EXPECT_NEAR(mass(ball) * -velocity(ball).x, c.pull, 1e-9);
    EXPECT_EQ(velocity(ball).y, 0);
}

// The magnet's radius is 100 and a full pull is 300 / 30 = 10. A body counts as inside when
// distance plus its radius of 10 fits: 90 + 10 = 100 does, 95 + 10 = 105 does not. Without
// bConstant the pull at distance 50 is half, 5. At distance 0 there is no direction to pull in, so
// the result is 0.
INSTANTIATE_TEST_SUITE_P(Cases, MagnetPull,
                         ::testing::Values(PullCase{"ConstantAtAnyDistance", 300, true, 50, 10},
                                           PullCase{"ConstantNearTheRim", 300, true, 90, 10},
                                           PullCase{"FallingOffHalfAtHalfTheRadius", 300, false, 50, 5},
                                           PullCase{"NegativePushesAway", -300, true, 50, -10},
                                           PullCase{"HalfInsideIsNotPulled", 300, true, 95, 0},
                                           PullCase{"AtTheCentreHasNoDirection", 300, true, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GadgetTest, MagnetPullsFromTheFrameTheBodyLiesWhollyInsideAndNotWhileSwitchedOff) {
    load(instance("magnet1", "magnet", 400, 250,
                  "<component cclass=\"components::Magnet\" impulse=\"300\" radius=\"100\"/>") +
         body("ball", "dynamic", 520, 250, 10, ""));
    const EntityPtr ball = byId("ball"), magnet = byId("magnet");
    setVelocity(ball, {-60, 0});  // crosses the rim after 0.5 s
    // The ball moves 2 pixels a frame and is wholly inside once its centre reaches 490. Ten frames
    // bring it from 520 to 500, still too far out, so its velocity must be exactly unchanged; five
    // more bring it to 490.
    frames(10);
    EXPECT_EQ(velocity(ball).x, -60);
    frames(5);
    EXPECT_LT(velocity(ball).x, -60);
    magnet->get<Magnet>()->switchSignal.dispatch(magnet, "on/off");
    // Read after the switch, so any later change would have to come from a magnet that is off.
    const double v = velocity(ball).x;
    frames(3);
    EXPECT_EQ(velocity(ball).x, v);
}

}  // namespace
}  // namespace gadget_test
