/*
 * Hands World::debugDraw a drawer that stores each call instead of painting, then checks the
 * stored shapes, colours and positions. The single test places four bodies, takes one out of the
 * world, joins two with a pivot and draws once without stepping, so everything is expected where
 * it was placed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/physics/DebugDrawer.h"
#include "platform/physics/PhysicsFixture.h"
#include "platform/physics/World.h"

namespace platform::physics {
namespace {

using namespace testing;

// Notes what the world asks to be drawn.
struct Recorder : DebugDrawer {
    struct Circle {
        Vec2 centre;
        double radius;
        DebugColour outline;
    };
    std::vector<Circle> circles;
    std::vector<std::vector<Vec2>> polygons;
    std::vector<DebugColour> polygonOutlines;
    std::vector<std::pair<Vec2, Vec2>> segments;
    std::vector<Vec2> dots;

    void circle(Vec2 centre, double radius, DebugColour outline, DebugColour) override {
        circles.push_back({centre, radius, outline});
    }
    void polygon(std::span<const Vec2> points, DebugColour outline, DebugColour) override {
        // The points are copied because a span does not own them. The outline is pushed alongside,
        // so polygonOutlines[i] belongs to polygons[i].
        polygons.emplace_back(points.begin(), points.end());
        polygonOutlines.push_back(outline);
    }
    void segment(Vec2 a, Vec2 b, DebugColour) override { segments.emplace_back(a, b); }
    void dot(Vec2 at, double, DebugColour) override { dots.push_back(at); }
};

bool sameColour(DebugColour a, DebugColour b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

TEST(WorldDebugDraw, DrawsEveryShapeInItsKindsColourJointsAndAngles) {
    World world;
    const BodyId ground = world.createBody(body(BodyType::Static, {100, 100}, {box(40, 20)}));
    const BodyId wheel = world.createBody(body(BodyType::Dynamic, {300, 100}, {circle(10)}));
    world.createBody(body(BodyType::Dynamic, {500, 100}, {sensor(box(10, 10))}));
    const BodyId out = world.createBody(body(BodyType::Dynamic, {700, 100}, {circle(5)}));
    // The body still exists but must not be drawn; if it were, its circle would be a second entry
    // in circles.
    world.setInWorld(out, false);
    ASSERT_TRUE(world.setAngle(wheel, std::numbers::pi / 2));
    ASSERT_TRUE(world.exists(world.addPivotJoint(ground, wheel, {200, 100})));

    Recorder drawn;
    world.debugDraw(drawn);

    ASSERT_EQ(drawn.circles.size(), 1u) << "a body out of the world is not drawn";
    EXPECT_NEAR(drawn.circles[0].centre.x, 300, 1e-9);
    EXPECT_NEAR(drawn.circles[0].radius, 10, 1e-9);
    // The two boxes: the static ground and the sensor. The size is asserted because the lines
    // below index into the list.
    ASSERT_EQ(drawn.polygons.size(), 2u);
    EXPECT_EQ(drawn.polygons[0].size(), 4u);
    EXPECT_FALSE(sameColour(drawn.polygonOutlines[0], drawn.polygonOutlines[1])) << "static and sensor";
    EXPECT_FALSE(sameColour(drawn.polygonOutlines[0], drawn.circles[0].outline)) << "static and dynamic";
    EXPECT_FALSE(drawn.dots.empty()) << "the pivot's anchors";
    // One angle line per body in the world; the wheel's points down the screen.
    ASSERT_EQ(drawn.segments.size(), 3u);
    // The bodies are expected in creation order, so index 1 is the wheel. Turned by pi / 2, its
    // line runs along +y from (300, 100), which keeps x at 300.
    const auto [from, to] = drawn.segments[1];
    EXPECT_NEAR(from.x, 300, 1e-9);
    EXPECT_NEAR(to.x, 300, 1e-9);
    EXPECT_GT(to.y, from.y);
}

}  // namespace
}  // namespace platform::physics
