/*
 * Checks bodies in the physics world: where they sit, how impulses, gravity and direct setters
 * move them, and what becomes of bad or extreme input. A test fills a definition with the
 * fixture's helpers, hands it to createBody, and from then on reads and changes the body through
 * the returned BodyId. Keep two points apart when reading the numbers: position is the centre of
 * mass, while origin is the point given in the definition.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "platform/physics/Geometry.h"
#include "platform/physics/PhysicsFixture.h"
#include "platform/physics/World.h"

namespace platform::physics {
namespace {

using namespace testing;

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(WorldBody, WorldsWriteNothingOnStandardOutput) {
    // Chipmunk's debug build announces itself when the first space of the process is made.
    ::testing::internal::CaptureStdout();
    {
        // Both worlds end with this block, before the captured text is read, so their destruction
        // is covered as well.
        const World first;
        const World second;
    }
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
}

TEST(WorldBody, OffsetBoxSitsOnItsCentreOfMassAfterOneStep) {
    struct Case {
        double angle;
        Vec2 position;
    };
    // The offset (10, 0) turns with the body: at a quarter turn it becomes (0, 10), which puts the
    // centre at (100, 110).
    for (const Case c : {Case{0.0, {110, 100}}, Case{std::numbers::pi / 2, {100, 110}}}) {
        World world;
        BodyDef def = body(BodyType::Dynamic, {100, 100}, {box(10, 10, {10, 0})});
        def.angle = c.angle;
        const BodyId id = world.createBody(def);
        // No force acts and the body is at rest, so the step must leave it exactly where it was
        // made.
        world.step(kStep);
        EXPECT_NEAR(world.position(id).x, c.position.x, 1e-9);
        EXPECT_NEAR(world.position(id).y, c.position.y, 1e-9);
        EXPECT_NEAR(world.localCentreOfMass(id).x, 10.0, 1e-9);
        EXPECT_NEAR(world.localCentreOfMass(id).y, 0.0, 1e-9);
        EXPECT_NEAR(world.origin(id).x, 100.0, 1e-9);
        EXPECT_NEAR(world.origin(id).y, 100.0, 1e-9);
        // The shape stayed where the definition put it: the point query finds it at the offset.
        const Vec2 shapeCentre = c.position;
        EXPECT_EQ(world.queryPoint(shapeCentre).size(), 1u);
        // The box reaches 5 units from its centre towards the origin, which is 10 away and so lies
        // outside it.
        EXPECT_TRUE(world.queryPoint({100, 100}).empty());
    }
}

TEST(WorldBody, StaticAndKinematicBodiesAreAlignedOnTheirCentreToo) {
    World world;
    for (const BodyType type : {BodyType::Static, BodyType::Kinematic}) {
        const BodyId id = world.createBody(body(type, {50, 50}, {box(10, 10, {0, -20})}));
        // The centre is the origin plus the offset, 50 - 20 = 30, although mass plays no part in
        // how these two types move.
        EXPECT_EQ(world.position(id), (Vec2{50, 30}));
        EXPECT_EQ(world.origin(id), (Vec2{50, 50}));
    }
}

TEST(WorldBody, ImpulseChangesVelocityByImpulseOverMass) {
    struct Case {
        ShapeDef shape;
        double density;
        double area;
    };
    const Case cases[] = {
        {box(20, 10), 2.0, 200.0}, {box(28, 28), 1.0, 784.0}, {circle(10), 0.5, std::numbers::pi * 100}};
    // Taken by value because the loop writes the density into the shape.
    for (Case c : cases) {
        World world;
        c.shape.material.density = c.density;
        const BodyId id = world.createBody(body(BodyType::Dynamic, {0, 0}, {c.shape}));
        const double mass = c.density * c.area * kMassScale;
        EXPECT_NEAR(world.mass(id), mass, 1e-12);
        // Pushing at the centre of mass leaves no lever arm, so the spin below must be exactly 0.
        ASSERT_TRUE(world.applyImpulseAtWorldPoint(id, {3, -1}, world.position(id)));
        EXPECT_NEAR(world.velocity(id).x, 3 / mass, 1e-9);
        EXPECT_NEAR(world.velocity(id).y, -1 / mass, 1e-9);
        EXPECT_EQ(world.angularVelocity(id), 0.0);
    }
}

TEST(WorldBody, PositiveGravityPullsDownTheScreen) {
    World world;
    ASSERT_TRUE(world.setGravity({0, 300}));
    const BodyId id = world.createBody(body(BodyType::Dynamic, {0, 0}, {box(10, 10)}));
    for (int i = 0; i < 5; ++i) world.step(kStep);
    EXPECT_GT(world.position(id).y, 0.0);
    EXPECT_GT(world.velocity(id).y, 0.0);
}

TEST(WorldBody, NonFiniteInputIsRefusedWithoutAbort) {
    World world;
    const BodyId id = world.createBody(body(BodyType::Dynamic, {5, 5}, {box(10, 10)}));
    using Setter = std::function<bool()>;
    // Each entry wraps one call and returns its verdict, so a single loop can check that all are
    // refused. The checks after the loop then show that none of them left a trace on the body.
    const std::pair<const char*, Setter> setters[] = {
        {"position",
         [&] {
             return world.setPosition(id, {kNan, 0});
         }},
        {"position inf",
         [&] {
             return world.setPosition(id, {0, kInf});
         }},
        {"angle", [&] { return world.setAngle(id, kNan); }},
        {"velocity",
         [&] {
             return world.setVelocity(id, {kInf, 0});
         }},
        {"huge velocity",
         [&] {
             // Finite, but its square overflows, so its length cannot be computed that way. It is
             // refused, unlike a speed of a few times kMaxSpeed, which is cut to the bound.
             return world.setVelocity(id, {1e300, 0});
         }},
        {"angular velocity", [&] { return world.setAngularVelocity(id, kNan); }},
        {"impulse",
         [&] {
             return world.applyImpulseAtWorldPoint(id, {kNan, 0}, {0, 0});
         }},
        {"impulse point",
         [&] {
             return world.applyImpulseAtWorldPoint(id, {1, 0}, {kInf, 0});
         }},
        {"force",
         [&] {
             return world.applyForceAtWorldPoint(id, {0, kNan}, {0, 0});
         }},
        {"gravity",
         [&] {
             return world.setGravity({kNan, 0});
         }},
    };
    for (const auto& [name, set] : setters) EXPECT_FALSE(set()) << name;
    // A step of NaN length must change nothing. The normal step after it would spread a NaN that
    // had got in.
    world.step(kNan);
    world.step(kStep);
    EXPECT_EQ(world.position(id), (Vec2{5, 5}));
    EXPECT_EQ(world.velocity(id), (Vec2{0, 0}));
    BodyDef bad = body(BodyType::Dynamic, {kNan, 0}, {box(10, 10)});
    // A bad pose gives an id that does not exist, whereas bad shapes still give a body, as the
    // next test shows.
    EXPECT_FALSE(world.exists(world.createBody(bad)));
    bad.origin = {0, 0};
    bad.angle = kInf;
    EXPECT_FALSE(world.exists(world.createBody(bad)));
}

TEST(WorldBody, DynamicBodyWithoutUsableShapeStaysOutOfTheWorld) {
    World world;
    world.setGravity({0, 100});
    ShapeDef flat = polygon({{0, 0}, {10, 0}, {20, 0}});
    // In turn: no shape at all, a polygon with its points on one line, and three shapes with a NaN
    // side, a negative radius and an area of 1e400, which overflows a double.
    for (const BodyDef& def :
         {body(BodyType::Dynamic, {0, 0}, {}), body(BodyType::Dynamic, {0, 0}, {flat}),
          body(BodyType::Dynamic, {0, 0}, {box(kNan, 10), circle(-3), box(1e200, 1e200)})}) {
        const BodyId id = world.createBody(def);
        // The body keeps a valid id but stays out of the simulation, so the gravity set above does
        // not move it.
        ASSERT_TRUE(world.exists(id));
        EXPECT_EQ(world.shapeCount(id), 0u);
        EXPECT_FALSE(world.isInWorld(id));
        world.step(kStep);
        EXPECT_EQ(world.position(id), (Vec2{0, 0}));
    }
}

TEST(WorldBody, ZeroDensityBodyStillHasAPositiveMass) {
    World world;
    ShapeDef shape = box(10, 10);
    shape.material.density = 0.0;
    const BodyId id = world.createBody(body(BodyType::Dynamic, {0, 0}, {shape}));
    // A density of 0 is treated like 1, so the mass is the area of 100 times kMassScale.
    EXPECT_NEAR(world.mass(id), 100 * kMassScale, 1e-12);
    world.step(kStep);
}

// Chipmunk aborts the process on a non-finite mass inverse, velocity or position; the bounds keep every one
// of them finite and tell the caller once per body and kind.
TEST(WorldBody, TinyMassesHugeImpulsesAndBouncyContactsStayFiniteAndAreNoticedOnce) {
    std::vector<std::pair<std::uint64_t, std::string>> notices;
    // The world hands over the body's userData, the last argument of body, so a notice can be
    // matched to its body.
    World world([&](std::uint64_t data, const std::string& what) { notices.emplace_back(data, what); });
    ASSERT_TRUE(world.setGravity({0, 300}));
    const auto withDensity = [](ShapeDef shape, double density, double elasticity = 0) {
        shape.material.density = density;
        shape.material.elasticity = elasticity;
        return shape;
    };
    // A denormal density gives an infinite inverse mass; a tiny normal one makes an impulse infinite.
    const BodyId denormal =
        world.createBody(body(BodyType::Dynamic, {0, 0}, {withDensity(box(10, 10), 1e-310)}, 1));
    const BodyId light =
        world.createBody(body(BodyType::Dynamic, {100, 0}, {withDensity(box(10, 10), 1e-300)}, 2));
    // A ball that gains a hundred billion times its speed at every bounce between two walls.
    world.createBody(body(BodyType::Static, {150, 0}, {withDensity(box(200, 1000), 1, 1)}));
    world.createBody(body(BodyType::Static, {550, 0}, {withDensity(box(200, 1000), 1, 1)}));
    // The walls face each other at x 250 and 450, and the ball starts midway. At 300 units a
    // second it covers 10 a step, so it reaches the right wall after about ten steps. Chipmunk
    // multiplies the two elasticities, here 1 * 1e11.
    const BodyId ball =
        world.createBody(body(BodyType::Dynamic, {350, 0}, {withDensity(circle(5), 1, 1e11)}, 3));
    ASSERT_TRUE(world.setVelocity(ball, {300, 0}));

    // Both masses are raised to the floor kMinMass, which keeps the inverses finite; 1 / 1e-310
    // would already overflow a double.
    for (const BodyId id : {denormal, light}) {
        EXPECT_GE(world.mass(id), kMinMass);
        EXPECT_TRUE(std::isfinite(1 / world.mass(id)));
        EXPECT_TRUE(std::isfinite(1 / world.moment(id)));
    }
    // The point lies 5 units right of the centre, so the push drives the spin to its bound along
    // with the speed. Doing it three times shows that passing a bound again brings no second
    // notice.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(world.applyImpulseAtWorldPoint(light, {1e11, 1e11}, {105, 0}));
    EXPECT_NEAR(std::hypot(world.velocity(light).x, world.velocity(light).y), kMaxSpeed, 1e-3);
    EXPECT_EQ(std::abs(world.angularVelocity(light)), kMaxAngularSpeed);
    for (int i = 0; i < 300; ++i) world.step(kStep);
    for (const BodyId id : {denormal, light, ball}) {
        const Vec2 v = world.velocity(id), p = world.position(id);
        EXPECT_LE(std::hypot(v.x, v.y), kMaxSpeed * (1 + 1e-12)) << id.index;
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << id.index;
    }

    std::vector<std::pair<std::uint64_t, std::string>> kinds;
    // Keeps the first word of each text, so the test fixes the kinds and their order but not the
    // wording.
    for (const auto& [data, what] : notices) kinds.emplace_back(data, what.substr(0, what.find(' ')));
    // The order follows the test: masses as the two light bodies are made, then speed and turning
    // of body 2 from the impulses, then the ball's speed from its bounces.
    EXPECT_EQ(kinds, (std::vector<std::pair<std::uint64_t, std::string>>{
                         {1, "mass"}, {2, "mass"}, {2, "speed"}, {2, "turning"}, {3, "speed"}}));
}

TEST(WorldBody, VelocitiesBeyondTheBoundAreCutKeepingTheirDirection) {
    World world;
    const BodyId id = world.createBody(body(BodyType::Kinematic, {0, 0}, {box(10, 10)}));
    // The velocity is 5 * kMaxSpeed long, so cutting it to the bound divides both parts by 5: 3 /
    // 5 = 0.6 and -4 / 5 = -0.8.
    ASSERT_TRUE(world.setVelocity(id, {3 * kMaxSpeed, -4 * kMaxSpeed}));
    EXPECT_NEAR(world.velocity(id).x, 0.6 * kMaxSpeed, 1e-6);
    EXPECT_NEAR(world.velocity(id).y, -0.8 * kMaxSpeed, 1e-6);
    ASSERT_TRUE(world.setAngularVelocity(id, -2 * kMaxAngularSpeed));
    EXPECT_EQ(world.angularVelocity(id), -kMaxAngularSpeed);
}

TEST(WorldBody, RemovalIsRefusedForUnknownAndAlreadyRemovedBodies) {
    World world;
    // Neither a default id nor an index that was never handed out may reach a body.
    EXPECT_FALSE(world.removeBody(BodyId{}));
    EXPECT_FALSE(world.removeBody(BodyId{7, 0}));
    const BodyId id = world.createBody(body(BodyType::Dynamic, {0, 0}, {box(10, 10)}));
    EXPECT_TRUE(world.removeBody(id));
    EXPECT_FALSE(world.removeBody(id));
    EXPECT_FALSE(world.exists(id));
    // The slot is reused under a new generation; the old handle stays refused.
    const BodyId next = world.createBody(body(BodyType::Dynamic, {0, 0}, {box(10, 10)}));
    EXPECT_EQ(next.index, id.index);
    EXPECT_FALSE(world.exists(id));
    EXPECT_FALSE(world.setVelocity(id, {1, 0}));
    EXPECT_TRUE(world.exists(next));
    world.step(kStep);
}

TEST(WorldBody, RetypingKeepsOurMassAndLockedRotationKeepsItsInfiniteMoment) {
    World world;
    ShapeDef shape = box(10, 10);
    shape.material.density = 2.0;
    const BodyId id = world.createBody(body(BodyType::Dynamic, {0, 0}, {shape}));
    const double mass = world.mass(id);
    ASSERT_TRUE(world.setType(id, BodyType::Static));
    EXPECT_EQ(world.type(id), BodyType::Static);
    EXPECT_EQ(world.mass(id), kInf);
    EXPECT_FALSE(world.applyImpulseAtWorldPoint(id, {1, 0}, {0, 0}));
    ASSERT_TRUE(world.setType(id, BodyType::Dynamic));
    // While static the body reports an infinite mass, so its own mass must be kept or worked out
    // again for the return to dynamic.
    EXPECT_DOUBLE_EQ(world.mass(id), mass);
    world.applyImpulseAtWorldPoint(id, {1, 0}, {0, 0});
    EXPECT_NEAR(world.velocity(id).x, 1 / mass, 1e-9);

    ASSERT_TRUE(world.setAllowRotation(id, false));
    EXPECT_EQ(world.moment(id), kInf);
    // No step has run, so the centre is still at (0, 0) and this push has a lever arm of 5, enough
    // to spin a body that is free to turn. The same push after two changes of type shows that the
    // lock outlasts them.
    world.applyImpulseAtWorldPoint(id, {0, 1}, {5, 0});
    world.setType(id, BodyType::Kinematic);
    world.setType(id, BodyType::Dynamic);
    world.applyImpulseAtWorldPoint(id, {0, 1}, {5, 0});
    world.step(kStep);
    EXPECT_EQ(world.angularVelocity(id), 0.0);
    EXPECT_EQ(world.angle(id), 0.0);
}

TEST(WorldBody, OutOfTheWorldKeepsPoseAndMotion) {
    World world;
    const BodyId id = world.createBody(body(BodyType::Dynamic, {0, 0}, {box(10, 10)}));
    world.setVelocity(id, {30, 0});
    world.step(kStep);
    const Vec2 where = world.position(id);
    ASSERT_TRUE(world.setInWorld(id, false));
    EXPECT_FALSE(world.isInWorld(id));
    world.step(kStep);
    EXPECT_EQ(world.position(id), where);
    EXPECT_TRUE(world.queryPoint(where).empty());
    world.setInWorld(id, true);
    world.step(kStep);
    // The step spent outside adds nothing. Only the one after the return counts, at the kept
    // speed: 30 / 30 = 1 unit.
    EXPECT_NEAR(world.position(id).x, where.x + 1.0, 1e-9);
    EXPECT_EQ(world.velocity(id), (Vec2{30, 0}));
}

TEST(WorldBody, ScreenAnglesTurnClockwise) {
    World world;
    const BodyId id = world.createBody(body(BodyType::Kinematic, {0, 0}, {box(10, 10)}));
    world.setAngle(id, std::numbers::pi / 2);
    const Vec2 right = world.localToWorld(id, {10, 0});
    // +x turned by a positive quarter lands on +y: down the screen.
    EXPECT_NEAR(right.x, 0.0, 1e-9);
    EXPECT_NEAR(right.y, 10.0, 1e-9);
    // The way back must undo the turn: (0, 10) in the world is (10, 0) on the body again.
    EXPECT_NEAR(world.worldToLocal(id, right).x, 10.0, 1e-9);
}

}  // namespace
}  // namespace platform::physics
