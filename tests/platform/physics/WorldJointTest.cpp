/*
 * Ties bodies together with pivot, motor and rotary limit joints, steps the world and checks the
 * motion or which joints are left. A joint is known by its id: one that was refused, or that went
 * with its body, shows as an id for which exists is false. Positive y is down the screen, so a
 * positive angle turns clockwise.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/PhysicsFixture.h"
#include "platform/physics/World.h"

namespace platform::physics {
namespace {

using namespace testing;

// A dynamic box pinned through its centre to a static one at the same place, with no gravity set
// here. The pin holds the centre, so turning is the motion left for a motor or limit to act on.
struct Pinned {
    World world;
    BodyId support;
    BodyId wheel;
    Pinned() {
        support = world.createBody(body(BodyType::Static, {0, 0}, {box(10, 10)}));
        wheel = world.createBody(body(BodyType::Dynamic, {0, 0}, {box(40, 40)}));
        // The pin's id is not kept; tests that care about this joint look for it through
        // jointCount.
        world.addPivotJoint(support, wheel, {0, 0});
    }
    void run(int steps) {
        for (int i = 0; i < steps; ++i) world.step(kStep);
    }
};

TEST(WorldJoints, PositiveMotorRateTurnsBClockwiseOnScreen) {
    struct Case {
        double rate, ratio, spin;
    };
    // The settled spin is the rate divided by the ratio: a rate of 2 with a ratio of 2 gives 1.
    for (const Case c : {Case{2, 1, 2}, Case{-2, 1, -2}, Case{2, 2, 1}}) {
        Pinned p;
        const JointId motor = p.world.addMotorJoint(p.support, p.wheel, c.rate, c.ratio);
        ASSERT_TRUE(p.world.exists(motor));
        p.run(10);
        EXPECT_NEAR(p.world.angularVelocity(p.wheel), c.spin, 1e-6) << c.rate << " x" << c.ratio;
    }
    Pinned p;
    p.world.addMotorJoint(p.support, p.wheel, 2.0);
    const Vec2 before = p.world.localToWorld(p.wheel, {20, 0});
    // Three steps at a rate of 2 turn the wheel by only about 0.2, so the point is still early in
    // its way down and has not come round again.
    p.run(3);
    // The point right of the pin goes down the screen.
    EXPECT_GT(p.world.localToWorld(p.wheel, {20, 0}).y, before.y);
    EXPECT_NEAR(p.world.position(p.wheel).x, 0.0, 1e-6);
}

TEST(WorldJoints, RotaryLimitHoldsTheRelativeAngle) {
    struct Case {
        double min, max, spin;
    };
    // The limit acts once passed, so a fast spin overshoots by about one step's turn (0.2) and is pulled
    // back; with nothing to damp it the wheel may then swing between the limits.
    for (const Case c : {Case{-0.5, 0.5, 6}, Case{-0.5, 0.5, -6}, Case{0.5, -0.5, 6}, Case{0, 0, 6}}) {
        Pinned p;
        // The third case gives the larger bound first and must hold the same range as the first;
        // the last leaves no room to turn at all.
        ASSERT_TRUE(p.world.exists(p.world.addRotaryLimitJoint(p.support, p.wheel, c.min, c.max)));
        p.world.setAngularVelocity(p.wheel, c.spin);
        // Each range is symmetric about zero, so the size of max serves as the limit on both
        // sides, also when the bounds are swapped.
        const double limit = std::abs(c.max);
        for (int i = 0; i < 60; ++i) {
            p.run(1);
            // Checked after each single step, so a brief escape is caught too. The 0.25 covers the
            // overshoot of about 0.2 with a little to spare.
            ASSERT_LE(std::abs(p.world.angle(p.wheel)), limit + 0.25)
                << c.min << ".." << c.max << " step " << i;
        }
        EXPECT_LE(std::abs(p.world.angle(p.wheel)), limit + 0.02) << c.min << ".." << c.max;
    }
}

TEST(WorldJoints, PivotHoldsUnderGravityAndReportsItsAnchor) {
    World world;
    world.setGravity({0, 500});
    const BodyId support = world.createBody(body(BodyType::Static, {0, 0}, {box(10, 10)}));
    // The arm's centre lies 40 to the right of the pin, so gravity swings it instead of pulling
    // straight through the pin.
    const BodyId arm = world.createBody(body(BodyType::Dynamic, {40, 0}, {box(100, 10)}));
    const JointId pin = world.addPivotJoint(support, arm, {0, 0});
    ASSERT_TRUE(world.exists(pin));
    EXPECT_EQ(world.kind(pin), JointKind::Pivot);
    EXPECT_EQ(world.jointCount(arm, JointKind::Pivot), 1u);
    // Taken before the first step, while the arm's pinned point still lies exactly on the pin;
    // later it shows how far that point has drifted.
    const Vec2 anchorOnArm = world.worldToLocal(arm, {0, 0});
    for (int i = 0; i < 60; ++i) world.step(kStep);
    EXPECT_NEAR(world.jointAnchorA(pin).x, 0.0, 1e-9);
    EXPECT_NEAR(world.jointAnchorA(pin).y, 0.0, 1e-9);
    // The arm swung down about the pin; the pinned point of the arm stayed on it, give or take the solver's
    // soft correction.
    const Vec2 pinned = world.localToWorld(arm, anchorOnArm);
    EXPECT_LT(std::hypot(pinned.x, pinned.y), 2.0);
    EXPECT_GT(world.position(arm).y, 0.0);
}

TEST(WorldJoints, UnsolvablePairsAreRefused) {
    World world;
    const BodyId s1 = world.createBody(body(BodyType::Static, {0, 0}, {box(10, 10)}));
    const BodyId k = world.createBody(body(BodyType::Kinematic, {0, 0}, {box(10, 10)}));
    BodyDef lockedDef = body(BodyType::Dynamic, {0, 0}, {box(10, 10)});
    // This body can still move but not turn. That is enough for a pivot, while a limit or motor
    // needs at least one body of the pair that can turn.
    lockedDef.allowRotation = false;
    const BodyId locked = world.createBody(lockedDef);
    const BodyId free = world.createBody(body(BodyType::Dynamic, {0, 0}, {box(10, 10)}));
    // Neither a static nor a kinematic body can be moved by a joint, so there is nothing to solve.
    EXPECT_FALSE(world.exists(world.addPivotJoint(s1, k, {0, 0})));
    EXPECT_FALSE(world.exists(world.addPivotJoint(free, free, {0, 0})));
    EXPECT_FALSE(world.exists(world.addRotaryLimitJoint(s1, locked, -1, 1)));
    EXPECT_FALSE(world.exists(world.addMotorJoint(k, locked, 1)));
    EXPECT_FALSE(world.exists(world.addMotorJoint(s1, free, NAN)));
    EXPECT_TRUE(world.exists(world.addPivotJoint(s1, locked, {0, 0})));
    // One body that can turn is enough, even with the other locked.
    EXPECT_TRUE(world.exists(world.addMotorJoint(locked, free, 1)));
    world.step(kStep);
}

TEST(WorldJoints, JointsGoWithTheirBodiesAndWhenTheyBecomeUnsolvable) {
    Pinned p;
    const JointId motor = p.world.addMotorJoint(p.support, p.wheel, 1.0);
    const JointId limit = p.world.addRotaryLimitJoint(p.support, p.wheel, -1, 1);
    // The motor and the limit lose their only body that can turn, so both go. The pivot stays
    // because the wheel can still be moved.
    p.world.setAllowRotation(p.wheel, false);
    EXPECT_FALSE(p.world.exists(motor));
    EXPECT_FALSE(p.world.exists(limit));
    EXPECT_EQ(p.world.jointCount(p.wheel, JointKind::Pivot), 1u);
    // Now neither body of the pair can be moved by a joint, so the pivot goes as well.
    p.world.setType(p.wheel, BodyType::Kinematic);
    EXPECT_EQ(p.world.jointCount(p.wheel, JointKind::Pivot), 0u);
    // Stepping afterwards exercises the world with the dropped joints gone.
    p.run(2);

    Pinned q;
    // A second pivot beside the one Pinned adds. Removing the wheel must take both, which is why
    // the support's count falls to 0 and not to 1.
    const JointId pivot = q.world.addPivotJoint(q.support, q.wheel, {0, 0});
    q.world.removeBody(q.wheel);
    EXPECT_FALSE(q.world.exists(pivot));
    EXPECT_EQ(q.world.jointCount(q.support, JointKind::Pivot), 0u);
    q.run(2);
}

TEST(WorldJoints, JointLeavesTheSpaceWithItsBodyAndComesBack) {
    World world;
    world.setGravity({0, 500});
    const BodyId support = world.createBody(body(BodyType::Static, {0, 0}, {box(10, 10)}));
    const BodyId arm = world.createBody(body(BodyType::Dynamic, {40, 0}, {box(100, 10)}));
    const JointId pin = world.addPivotJoint(support, arm, {0, 0});
    world.setInWorld(support, false);
    // For this step the arm is not held and falls a little, but the joint keeps its id.
    world.step(kStep);
    EXPECT_TRUE(world.exists(pin));
    world.setInWorld(support, true);
    for (int i = 0; i < 30; ++i) world.step(kStep);
    // The arm's centre started 40 from the pin, so a distance near 40 after the swing shows that
    // the pivot holds again.
    EXPECT_NEAR(std::hypot(world.position(arm).x, world.position(arm).y), 40.0, 1.0);
}

}  // namespace
}  // namespace platform::physics
