#include <gtest/gtest.h>

#include <numbers>

#include "platform/physics/PhysicsFixture.h"
#include "platform/physics/World.h"

namespace platform::physics {
namespace {

using namespace testing;

TEST(WorldQueries, BoxQueryIsExactAndReportsEachBodyOnce) {
    World world;
    // A 20 x 20 box turned by 45 degrees: its corners reach 14.14 along the axes, and its bounds cover
    // (12, 12), which the shape itself does not.
    const BodyId diamond =
        world.createBody(body(BodyType::Static, {0, 0}, {box(20, 20, {0, 0}, std::numbers::pi / 4)}));
    ShapeDef ell = polygon({{100, 0}, {100, 40}, {120, 40}, {120, 20}, {140, 20}, {140, 0}});
    ell.sensor = true;
    const BodyId split = world.createBody(body(BodyType::Static, {0, 0}, {ell}));
    ASSERT_GE(world.shapeCount(split), 2u);
    struct Case {
        Vec2 corner, opposite;
        std::vector<BodyId> expected;
    };
    const Case cases[] = {
        {{11, 11}, {13, 13}, {}},               // bounds only
        {{13, 1}, {15, -1}, {diamond}},         // the right corner
        {{-0.1, 0.1}, {0.1, -0.1}, {diamond}},  // corners in either order
        {{90, -10}, {150, 50}, {split}},        // every piece of the outline, reported once
        {{125, 25}, {135, 35}, {}},             // the notch of the outline
        {{-20, -20}, {150, 50}, {diamond, split}},
    };
    for (const Case& c : cases) {
        std::vector<BodyId> found = world.queryBox(c.corner, c.opposite);
        std::vector<BodyId> expected = c.expected;
        const auto byIndex = [](BodyId l, BodyId r) { return l.index < r.index; };
        std::sort(found.begin(), found.end(), byIndex);
        std::sort(expected.begin(), expected.end(), byIndex);
        EXPECT_EQ(found, expected) << c.corner.x << "," << c.corner.y;
    }
}

TEST(WorldQueries, PointAndCircleQueries) {
    World world;
    const BodyId round = world.createBody(body(BodyType::Dynamic, {0, 0}, {circle(10)}));
    const BodyId trigger = world.createBody(body(BodyType::Static, {50, 0}, {sensor(box(10, 10))}));
    const BodyId away = world.createBody(body(BodyType::Static, {300, 0}, {box(10, 10)}));
    world.setInWorld(away, false);
    struct Case {
        Vec2 point;
        double radius;
        std::vector<BodyId> expected;
    };
    const Case cases[] = {
        {{0, 0}, 0, {round}},    {{7, 7}, 0, {round}},
        {{8, 8}, 0, {}},                             // inside the bounds, outside the circle
        {{50, 0}, 0, {trigger}}, {{300, 0}, 0, {}},  // out of the world
        {{25, 0}, 5, {}},        {{25, 0}, 21, {round, trigger}},
    };
    for (const Case& c : cases) {
        std::vector<BodyId> found =
            c.radius == 0 ? world.queryPoint(c.point) : world.queryCircle(c.point, c.radius);
        std::vector<BodyId> expected = c.expected;
        const auto byIndex = [](BodyId l, BodyId r) { return l.index < r.index; };
        std::sort(found.begin(), found.end(), byIndex);
        std::sort(expected.begin(), expected.end(), byIndex);
        EXPECT_EQ(found, expected) << c.point.x << "," << c.point.y << " r" << c.radius;
    }
    // A moved body is found where it now is, before any step.
    world.setPosition(round, {500, 500});
    EXPECT_EQ(world.queryPoint({500, 500}), std::vector<BodyId>{round});
    EXPECT_TRUE(world.queryPoint({0, 0}).empty());
    EXPECT_TRUE(world.queryCircle({0, 0}, NAN).empty());
    EXPECT_TRUE(world.queryBox({NAN, 0}, {1, 1}).empty());
}

TEST(WorldQueries, WithinCircleTakesOnlyBodiesLyingWhollyInside) {
    World world;
    const BodyId inside = world.createBody(body(BodyType::Dynamic, {30, 0}, {circle(10)}));
    const BodyId rim =
        world.createBody(body(BodyType::Dynamic, {-40, 0}, {circle(10)}));  // touches from inside
    const BodyId straddling = world.createBody(body(BodyType::Dynamic, {0, 45}, {circle(10)}));
    // Its corners lie 7.07 from its centre: at 40 from the centre they reach past 50 when turned.
    const BodyId square = world.createBody(body(BodyType::Static, {0, -40}, {box(10, 10)}));
    const BodyId turned =
        world.createBody(body(BodyType::Static, {-30, -30}, {box(20, 20, {0, 0}, std::numbers::pi / 4)}));
    // One shape inside, one outside.
    const BodyId pair = world.createBody(body(BodyType::Dynamic, {0, 0}, {circle(5), circle(5, {0, 60})}));
    std::vector<BodyId> found = world.queryWithinCircle({0, 0}, 50);
    const auto byIndex = [](BodyId l, BodyId r) { return l.index < r.index; };
    std::sort(found.begin(), found.end(), byIndex);
    EXPECT_EQ(found, (std::vector<BodyId>{inside, rim, square}));
    (void)straddling, (void)turned, (void)pair;
    EXPECT_TRUE(world.queryWithinCircle({0, 0}, NAN).empty());
}

}  // namespace
}  // namespace platform::physics
