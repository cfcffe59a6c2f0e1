/*
 * Checks what a joint pin does with the bodies beneath it, using the scene from
 * RigidBodyTestScene.h. A test places bodies and a pin, and the first step() sets the joint up:
 * two bodies are pinned to each other, a lone dynamic body to a static support made for the
 * purpose, and a pin with neither is discarded. Spins and velocities are therefore given after
 * that first step. Entities the systems discard turn up in the scene's collected list.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RigidBodyTestScene.h"

namespace physics_test {
namespace {

using platform::physics::JointKind;

class JointSystemTest : public PhysicsScene {
protected:
    // A joint pin at (x, y) whose entity has the id "pin".
    EntityPtr pin(double x, double y,
                  std::shared_ptr<RevoluteJoint> joint = std::make_shared<RevoluteJoint>()) {
        auto entity = std::make_shared<platform::ecs::Entity>();
        auto properties = std::make_shared<EditorProperties>();
        properties->id = "pin";
        entity->add(properties);
        auto transform = std::make_shared<Transform>();
        transform->x = x;
        transform->y = y;
        entity->add(transform);
        entity->add(std::make_shared<SpriteRenderer>());
        entity->add(joint);
        // Added last, so the engine meets the entity with its components already in place.
        engine->addEntity(entity);
        return entity;
    }
    // The support's name is the pin's id with a suffix, and pin() uses one id throughout. The
    // result is empty when no support exists.
    EntityPtr support() const { return engine->getEntityByName("pin_jointSupportRuntimeCreatedEntity"); }
    // Being collected means being handed over for removal; the pooled joint test below still takes
    // such entities out of the engine itself.
    bool wasCollected(const EntityPtr& entity) const {
        return std::find(collected.begin(), collected.end(), entity) != collected.end();
    }
};

TEST_F(JointSystemTest, PinOverOneBodyMakesAnInvisibleStaticSupportAndTheBodySwingsAboutThePin) {
    const auto body = bodyEntity("dynamic", 100, 100, {box(40, 10)});
    // The pin lies over the body but 15 px to the right of its centre, which gives the body an arm
    // to swing on.
    const auto joint = pin(115, 100);
    step();
    const auto held = support();
    ASSERT_TRUE(held);
    EXPECT_EQ(held->get<EditorProperties>()->id, "pin_jointSupportRuntimeCreatedEntity");
    EXPECT_FALSE(held->get<SpriteRenderer>()->visible);
    EXPECT_FALSE(held->get<Collisions>()->bEnabled);
    EXPECT_EQ(world().type(bodyOf(held)), platform::physics::BodyType::Static);
    EXPECT_EQ(world().jointCount(bodyOf(body), JointKind::Pivot), 1u);

    // The push is at right angles to that arm, so the joint turns it into a rotation about the
    // pin.
    world().setVelocity(bodyOf(body), {0, 60});
    step(20);
    // The body turns about the pin: its centre stays 15 px from it, and the pin stays put.
    const Vec2 centre = world().position(bodyOf(body));
    EXPECT_NEAR(std::hypot(centre.x - 115, centre.y - 100), 15, 0.5);
    EXPECT_GT(std::abs(world().angle(bodyOf(body))), 0.1);
    EXPECT_NEAR(transformOf(joint).x, 115, 0.5);
    EXPECT_NEAR(transformOf(joint).y, 100, 0.5);

    // Removing the pin must take both of its products along, the support and the pivot.
    engine->removeEntity(joint);
    EXPECT_TRUE(wasCollected(held));
    EXPECT_EQ(world().jointCount(bodyOf(body), JointKind::Pivot), 0u);
}

TEST_F(JointSystemTest, PinFollowsBodyAsAnchor) {
    const auto a = bodyEntity("dynamic", 100, 100, {box(20, 20)});
    const auto b = bodyEntity("dynamic", 115, 100, {box(20, 20)});
    const auto joint = pin(110, 100);
    step();
    // Both bodies get the same velocity, so the pair moves as one and the joint has nothing to
    // correct.
    world().setVelocity(bodyOf(a), {30, 0});
    world().setVelocity(bodyOf(b), {30, 0});
    step(10);
    const auto rj = joint->get<RevoluteJoint>();
    const Vec2 anchor = world().jointAnchorA(rj->pivotJoint);
    // The anchor began at 110, so a value past 115 shows that it travels with the bodies.
    EXPECT_GT(anchor.x, 115);
    // The pin is placed before each step, so it shows the anchor as it was at the start of the last one.
    EXPECT_NEAR(transformOf(joint).x, anchor.x, 1.5);
    EXPECT_FALSE(support());
}

TEST_F(JointSystemTest, BothLimitsZeroWeldTheRelativeAngle) {
    const auto a = bodyEntity("dynamic", 100, 100, {box(20, 20)});
    const auto b = bodyEntity("dynamic", 115, 100, {box(20, 20)});
    world().setAngle(bodyOf(b), 0.3);
    auto limit = std::make_shared<RevoluteJoint>();
    // Both limits keep their default of zero, which leaves the bodies no freedom to turn against
    // each other.
    limit->bAngleLimitEnabled = true;
    pin(110, 100, limit);
    step();
    // The bodies start about 0.3 apart, and that angle must last. Zero limits hold the pose found
    // at set-up and do not pull the bodies into line. Only the first body is spun, so the second
    // has to turn with it.
    const double relative = world().angle(bodyOf(b)) - world().angle(bodyOf(a));
    world().setAngularVelocity(bodyOf(a), 3);
    step(20);
    EXPECT_NEAR(world().angle(bodyOf(b)) - world().angle(bodyOf(a)), relative, 0.02);
}

struct LimitCase {
    double lower;
    double upper;
    double spin;  // given to the body
};

class AngleLimit : public JointSystemTest, public ::testing::WithParamInterface<LimitCase> {};

// With the static support as B, the limit holds -angle(A) within [lower, upper].
TEST_P(AngleLimit, LimitHoldsAgainstASpin) {
    const LimitCase c = GetParam();
    const auto body = bodyEntity("dynamic", 100, 100, {box(20, 20)});
    auto limit = std::make_shared<RevoluteJoint>();
    limit->bAngleLimitEnabled = true;
    limit->angleLower = c.lower;
    limit->angleUpper = c.upper;
    pin(100, 100, limit);
    step();
    world().setAngularVelocity(bodyOf(body), c.spin);
    // Chipmunk acts on a limit once it is passed: it may overshoot by one step's turn, then pulls back.
    const double overshoot = std::abs(c.spin) * BrenApp::timeStep + 0.01;
    for (int i = 0; i < 40; ++i) {
        step();
        const double relative = -world().angle(bodyOf(body));
        EXPECT_GE(relative, c.lower - overshoot);
        EXPECT_LE(relative, c.upper + overshoot);
    }
    // The overshoot is allowed only on the way: after 40 steps the body must rest within 0.02 of
    // the limits.
    const double settled = -world().angle(bodyOf(body));
    EXPECT_GE(settled, c.lower - 0.02);
    EXPECT_LE(settled, c.upper + 0.02);
}

// A spin of 4 drives the relative angle down to -0.5, and -4 drives it up to 0.5. The uneven pair
// catches a swapped sign: spin 6 must stop at -0.2, whereas mixed-up limits would let the body
// turn as far as 1.
INSTANTIATE_TEST_SUITE_P(Limits, AngleLimit,
                         ::testing::Values(LimitCase{-0.5, 0.5, 4}, LimitCase{-0.5, 0.5, -4},
                                           LimitCase{-0.2, 1, 6}));

TEST_F(JointSystemTest, MotorDrivesTheBodyAtItsRate) {
    const auto body = bodyEntity("dynamic", 100, 100, {box(20, 20)});
    auto motor = std::make_shared<RevoluteJoint>();
    motor->bMotorEnabled = true;
    // With the support at 0 the equation below reads 0 - w = 2, so the body turns at -2.
    motor->motorSpeed = 2;
    pin(100, 100, motor);
    step(5);
    // ratio x w(support) - w(body) = rate, the support standing still.
    EXPECT_NEAR(world().angularVelocity(bodyOf(body)), -2, 1e-6);
    EXPECT_EQ(world().jointCount(bodyOf(body), JointKind::Motor), 1u);
}

// A pin needs at least one dynamic body. Static ground does not count, so both pins are collected
// and no support remains.
TEST_F(JointSystemTest, PinOverStaticBodyOnlyOrNothingRemovesItself) {
    const auto ground = bodyEntity("static", 100, 100, {box(20, 20)});
    const auto onStatic = pin(100, 100);
    const auto inAir = pin(300, 300);
    step();
    EXPECT_TRUE(wasCollected(onStatic));
    EXPECT_TRUE(wasCollected(inAir));
    EXPECT_FALSE(support());
}

TEST_F(JointSystemTest, OnlyTheFirstTwoBodiesUnderThePinAreJoined) {
    std::vector<EntityPtr> three;
    // The centres lie at 100, 101 and 102, so the pin at 101 is over all three boxes.
    for (int i = 0; i < 3; ++i) three.push_back(bodyEntity("dynamic", 100 + i, 100, {box(20, 20)}));
    pin(101, 100);
    step();
    std::size_t pivots = 0;
    // A pivot is counted once for each body it holds, so a sum of 2 is a single joint between two
    // bodies. Joining the third as well would raise it.
    for (const auto& e : three) pivots += world().jointCount(bodyOf(e), JointKind::Pivot);
    EXPECT_EQ(pivots, 2u);
}

TEST_F(JointSystemTest, SwitchingABodyOffEndsTheJointForGood) {
    // Kept in a variable so that the test can work the body's switch later.
    auto collisions = collisionsOf("", {});
    const auto body = bodyEntity("dynamic", 100, 100, {box(20, 20), collisions});
    const auto joint = pin(105, 100);
    step();
    const auto held = support();
    ASSERT_TRUE(held);
    collisions->switchSignal.dispatch(body, "on/off");
    step();
    EXPECT_TRUE(wasCollected(joint));
    EXPECT_TRUE(wasCollected(held));
    // Switching the body on again does not bring the joint back, because the pin itself was
    // discarded when the body went off.
    collisions->switchSignal.dispatch(body, "on/off");
    step();
    EXPECT_EQ(world().jointCount(bodyOf(body), JointKind::Pivot), 0u);
}

TEST_F(JointSystemTest, PooledJointIsSetUpAgainOnReturn) {
    const auto body = bodyEntity("dynamic", 100, 100, {box(20, 20)});
    const auto joint = pin(105, 100);
    step();
    engine->removeEntity(joint);
    // The test plays the collector here, so the old support is gone before the pin returns.
    for (const auto& e : collected) engine->removeEntity(e);
    collected.clear();
    // Removal clears the flag, and that is what lets the next step build a new joint for the same
    // component.
    EXPECT_FALSE(joint->get<RevoluteJoint>()->bInited);
    engine->addEntity(joint);
    step();
    EXPECT_TRUE(joint->get<RevoluteJoint>()->bInited);
    EXPECT_EQ(world().jointCount(bodyOf(body), JointKind::Pivot), 1u);
}

TEST_F(JointSystemTest, InactiveSystemSetsNothingUp) {
    bodyEntity("dynamic", 100, 100, {box(20, 20)});
    const auto joint = pin(105, 100);
    // The pin lies over a dynamic body, which one step would otherwise join, so the idle steps are
    // due to this flag alone.
    joints->bActive = false;
    step(2);
    EXPECT_FALSE(joint->get<RevoluteJoint>()->bInited);
    EXPECT_FALSE(support());
}

}  // namespace
}  // namespace physics_test
