/*
 * Checks the geometry beneath the physics world: scaling shape definitions, splitting outlines
 * into convex parts, and working out mass, centre and moment. An outline goes through convexParts,
 * which gives no parts for input it cannot use. A whole shape goes through piecesOf, and its
 * pieces then feed massProperties along with one density per piece. The expected areas are worked
 * out by hand and compared with a signed area sum, so winding is checked along with size.
 */
#include "platform/physics/Geometry.h"

#include <gtest/gtest.h>

#include "platform/physics/PhysicsFixture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace platform::physics {
namespace {

// Shoelace sum over the edges; the modulo joins the last point to the first. The sign follows the
// winding: (0,0), (10,0), (10,10), (0,10) gives 200 / 2 = 100, and the same points in reverse give
// -100.
double areaOf(const std::vector<Vec2>& points) {
    double twice = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i];
        const Vec2 b = points[(i + 1) % points.size()];
        twice += a.x * b.y - a.y * b.x;
    }
    return twice / 2.0;
}

double totalArea(const std::vector<Piece>& pieces) {
    double sum = 0.0;
    for (const Piece& piece : pieces) sum += piece.area;
    return sum;
}

TEST(GeometryScaling, CircleScaleTakesXOrYWhenXIsZero) {
    struct Case {
        double sx, sy, expected;
    };
    // A nonzero x wins even over a larger y and keeps its sign, so (2, 3) gives 2 and (-2, 1)
    // gives -2.
    for (const Case c : {Case{2, 2, 2}, Case{2, 3, 2}, Case{0, 3, 3}, Case{-2, 1, -2}}) {
        EXPECT_EQ(circleScale(c.sx, c.sy), c.expected) << c.sx << "," << c.sy;
    }
}

TEST(GeometryScaling, ShapesScaleAboutTheOriginWithTheirOffsets) {
    const ShapeDef circle = testing::circle(10, {5, 0});
    const ShapeDef box = testing::box(10, 10, {5, 5});
    struct Case {
        double sx, sy, radius, boxWidth, boxHeight;
        Vec2 circleOffset, boxOffset;
    };
    // A circle has one factor for radius and offset alike, so under (0, 3) it uses y for both:
    // radius 10 becomes 30 and offset x 5 becomes 15. The box scales each axis on its own and ends
    // with width 0.
    for (const Case& c :
         {Case{2, 2, 20, 20, 20, {10, 0}, {10, 10}}, Case{2, 3, 20, 20, 30, {10, 0}, {10, 15}},
          Case{0, 3, 30, 0, 30, {15, 0}, {0, 15}}}) {
        const Circle sc = std::get<Circle>(scaled(circle, c.sx, c.sy).geometry);
        const Box sb = std::get<Box>(scaled(box, c.sx, c.sy).geometry);
        EXPECT_DOUBLE_EQ(sc.radius, c.radius);
        EXPECT_EQ(sc.offset, c.circleOffset);
        EXPECT_DOUBLE_EQ(sb.width, c.boxWidth);
        EXPECT_DOUBLE_EQ(sb.height, c.boxHeight);
        EXPECT_EQ(sb.offset, c.boxOffset);
    }
}

// A box turned by an eighth of a circle and stretched along x has no right angles left, so a Box
// can no longer describe it. The area grows by both factors: 10 * 20 * 2 * 1 = 400.
TEST(GeometryScaling, TurnedBoxUnderUnevenScaleBecomesAPolygonOfTheScaledArea) {
    const ShapeDef box = testing::box(10, 20, {}, std::numbers::pi / 4);
    const ShapeDef out = scaled(box, 2, 1);
    ASSERT_TRUE(std::holds_alternative<Polygon>(out.geometry));
    EXPECT_NEAR(totalArea(piecesOf(out)), 400.0, 1e-9);
}

TEST(GeometryOutlines, UnusableOutlinesGiveNoParts) {
    const double nan = std::nan("");
    const std::vector<std::vector<Vec2>> outlines = {
        {},
        {{0, 0}, {1, 1}},
        {{0, 0}, {0, 0}, {1, 1}, {1, 1}},    // two distinct points
        {{0, 0}, {1, 1}, {2, 2}},            // no area
        {{0, 0}, {10, 0}, {0, 10}, {0, 0}},  // fine but for the next case's point
        {{0, 0}, {10, 0}, {nan, 10}},
        {{0, 0}, {1e-5, 0}, {0, 1e-5}},  // below the minimum area
    };
    // Only index 4 is usable: repeating the first point at the end merely closes the triangle. The
    // last outline is a proper triangle too, but its area is just 5e-11.
    const std::vector<bool> usable = {false, false, false, false, true, false, false};
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        EXPECT_EQ(!convexParts(outlines[i]).empty(), usable[i]) << "outline " << i;
    }
}

TEST(GeometryOutlines, ConvexOutlineStaysOnePartWithPositiveAreaEitherWinding) {
    const std::vector<Vec2> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // Run backwards, the square has a signed area of -100, yet its part must come back with +100.
    const std::vector<Vec2> reversed(square.rbegin(), square.rend());
    for (const auto& outline : {square, reversed}) {
        const auto parts = convexParts(outline);
        ASSERT_EQ(parts.size(), 1u);
        EXPECT_DOUBLE_EQ(areaOf(parts[0]), 100.0);
    }
}

TEST(GeometryOutlines, ConcaveOutlineSplitsIntoConvexPartsCoveringItsArea) {
    // A 20 by 20 square without its 10 by 10 corner: 400 - 100 = 300.
    const std::vector<Vec2> ell = {{0, 0}, {0, 20}, {10, 20}, {10, 10}, {20, 10}, {20, 0}};
    const auto parts = convexParts(ell);
    ASSERT_GE(parts.size(), 2u);
    double sum = 0.0;
    for (const auto& part : parts) {
        EXPECT_GT(areaOf(part), 0.0);
        // Feeding a part back in must give a single part, which shows that it needs no further
        // split.
        EXPECT_EQ(convexParts(part).size(), 1u);
        sum += areaOf(part);
    }
    EXPECT_NEAR(sum, 300.0, 1e-9);
}

TEST(GeometryOutlines, SelfCrossingOutlineBecomesItsHull) {
    // The diagonals cross at (5, 5) and the signed area of this outline cancels to 0, so the 100
    // can only come from the hull, the full 10 by 10 square.
    const std::vector<Vec2> bowTie = {{0, 0}, {10, 10}, {10, 0}, {0, 10}};
    const auto parts = convexParts(bowTie);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_DOUBLE_EQ(areaOf(parts[0]), 100.0);
}

// Whether p lies in the convex part (either winding), edges included.
bool covers(const std::vector<Vec2>& part, Vec2 p) {
    const double sign = areaOf(part) > 0 ? 1 : -1;
    for (std::size_t i = 0; i < part.size(); ++i) {
        const Vec2 a = part[i], b = part[(i + 1) % part.size()];
        // The cross product tells on which side of the edge p lies, and sign makes the inside
        // positive for either winding. The slack of 1e-6 keeps points on an edge inside despite
        // rounding.
        if (sign * ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) < -1e-6) return false;
    }
    return true;
}

TEST(GeometryOutlines, AnOutlineOfTooManyPointsIsLeftOut) {
    // Points spread evenly on a circle form a convex outline, so only their number decides the
    // result here.
    const auto ring = [](std::size_t n) {
        std::vector<Vec2> points;
        for (std::size_t i = 0; i < n; ++i) {
            const double a = 2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n);
            points.push_back({100 * std::cos(a), 100 * std::sin(a)});
        }
        return points;
    };
    std::string bounded;
    EXPECT_EQ(convexParts(ring(kMaxOutlinePoints), &bounded).size(), 1u);
    EXPECT_EQ(bounded, "");
    EXPECT_TRUE(convexParts(ring(kMaxOutlinePoints + 1), &bounded).empty());
    EXPECT_EQ(bounded, "outline of 257 points, more than 256: left out");
}

TEST(GeometryOutlines, AConcaveOutlineOfManyPiecesIsCoveredByFewerCoarserOnes) {
    // A saw of 100 teeth over a bar: split exactly, some fifty pieces.
    std::vector<Vec2> saw;
    // The zigzag has 101 points and the bar adds 2. These 103 are well below the limit of 256
    // points, so it is the number of pieces that gets bounded.
    for (int k = 0; k <= 100; ++k) saw.push_back({static_cast<double>(k), k % 2 == 0 ? 0.0 : 5.0});
    saw.push_back({100, 10});
    saw.push_back({0, 10});
    std::string bounded;
    const auto parts = convexParts(saw, &bounded);
    EXPECT_LE(parts.size(), kMaxOutlinePieces);
    EXPECT_GE(parts.size(), 1u);
    EXPECT_NE(bounded.find("split more coarsely into"), std::string::npos) << bounded;
    for (const Vec2 p : saw) {
        // The coarser parts may reach beyond the outline, but no corner of it may be lost.
        EXPECT_TRUE(
            std::any_of(parts.begin(), parts.end(), [&](const auto& part) { return covers(part, p); }))
            << p.x << "," << p.y;
    }
}

TEST(GeometryMass, OffsetBoxHasItsCentreAtTheOffset) {
    const auto pieces = piecesOf(testing::box(10, 20, {10, 0}));
    const double density[] = {2.0};
    const MassProperties mp = massProperties(pieces, density);
    const double mass = 2.0 * 200.0 * kMassScale;
    EXPECT_DOUBLE_EQ(mp.mass, mass);
    EXPECT_NEAR(mp.centre.x, 10.0, 1e-12);
    EXPECT_NEAR(mp.centre.y, 0.0, 1e-12);
    // The moment is taken about the centre of mass, so the offset of 10 adds nothing: mass * (100
    // + 400) / 12.
    EXPECT_NEAR(mp.moment, mass * (10.0 * 10.0 + 20.0 * 20.0) / 12.0, 1e-12);
}

TEST(GeometryMass, CentreIsDensityWeightedAndZeroDensitiesFallBackToArea) {
    std::vector<Piece> pieces = piecesOf(testing::box(10, 10));
    for (Piece& p : piecesOf(testing::box(10, 10, {20, 0}))) pieces.push_back(std::move(p));
    struct Case {
        double left, right, centreX;
    };
    // The areas are equal, with centres at x 0 and 20. Densities 1 and 3 give (0 * 1 + 20 * 3) / 4
    // = 15. With both at 0 the areas alone weigh, giving 10. A density of -1 adds no weight, which
    // leaves the right box's centre, 20.
    for (const Case c : {Case{1, 3, 15}, Case{0, 0, 10}, Case{-1, 1, 20}}) {
        const double densities[] = {c.left, c.right};
        const MassProperties mp = massProperties(pieces, densities);
        EXPECT_NEAR(mp.centre.x, c.centreX, 1e-12) << c.left << "," << c.right;
        EXPECT_GT(mp.mass, 0.0);
        EXPECT_GT(mp.moment, 0.0);
    }
}

TEST(GeometryMass, CirclePieceAndUnusableShapes) {
    const auto circle = piecesOf(testing::circle(10, {3, 4}));
    ASSERT_EQ(circle.size(), 1u);
    EXPECT_NEAR(circle[0].area, std::numbers::pi * 100.0, 1e-9);
    EXPECT_EQ(circle[0].centroid, (Vec2{3, 4}));
    for (const ShapeDef& bad : {testing::circle(0), testing::circle(-1), testing::box(0, 10),
                                testing::box(10, INFINITY), testing::polygon({{0, 0}, {1, 0}})}) {
        // An unusable shape gives an empty list, not a piece of zero or infinite area.
        EXPECT_TRUE(piecesOf(bad).empty());
    }
}

}  // namespace
}  // namespace platform::physics
