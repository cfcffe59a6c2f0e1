/*
 * Runs spatial queries against small scenes of static bodies and checks which bodies or entities
 * come back. Bodies are made through the scene fixture, then looked up by box or point, either as
 * a returned list or through a callback. The list belongs to the one shared world and is
 * overwritten by the next query, so a result has to be used before asking again. Coordinates have
 * y growing downwards, and boxes are passed as left, bottom, right, top, so the second number is
 * normally larger than the fourth.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../systems/RigidBodyTestScene.h"
#include "support/CaseNames.h"

namespace physics_test {
namespace {

using PhysicsOperationsTest = PhysicsScene;

// Compares addresses rather than contents: both calls must refer to the same object.
TEST_F(PhysicsOperationsTest, WorldIsCreatedOnceForTheRun) {
    EXPECT_EQ(&PhysicsOperations::getWorld(), &PhysicsOperations::getWorld());
}

TEST_F(PhysicsOperationsTest, BoxQueryReportsEachBodyOnceWhateverItsPieces) {
    auto polygon = std::make_shared<ColliderPolygon>();
    // The points form an L, which is concave and so has to be split into several convex pieces.
    // The next assertion makes sure of that, since a single piece could not show duplicate
    // reports.
    polygon->pointsArray->points = {0, 0, 40, 0, 40, 10, 10, 10, 10, 40, 0, 40};
    const auto entity = bodyEntity("static", 100, 100, {polygon});
    ASSERT_GT(world().shapeCount(bodyOf(entity)), 1u);
    const auto& found = PhysicsOperations::bodiesInAABB(90, 150, 150, 90);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(PhysicsOperations::entityOf(found[0]), entity);
}

struct BoxCase : support::NamedCase {
    double x1, y1, x2, y2;  // left, bottom, right, top
    bool found;
};

// The fixture already derives from a test class, so only the parameter interface is added;
// TestWithParam would bring in a second test base.
class BoxQuery : public PhysicsScene, public ::testing::WithParamInterface<BoxCase> {};

// A circle of radius 10 at (100, 100), and a sensor box 10 by 10 at (300, 300).
TEST_P(BoxQuery, TestsTheExactShapes) {
    const BoxCase c = GetParam();
    bodyEntity("static", 100, 100, {std::make_shared<ColliderCircle>()});
    auto sensor = box(10, 10);
    sensor->bTrigger = true;
    bodyEntity("static", 300, 300, {sensor});
    EXPECT_EQ(!PhysicsOperations::bodiesInAABB(c.x1, c.y1, c.x2, c.y2).empty(), c.found);
}

// The BoundsCorner box comes closest to the circle at (108, 92), which is about 11.3 from the
// centre and beyond the radius of 10, though still within the circle's bounding square. A query
// that stopped at bounding boxes would report it.
INSTANTIATE_TEST_SUITE_P(Boxes, BoxQuery,
                         ::testing::Values(BoxCase{"CircleCentre", 95, 105, 105, 95, true},
                                           // Inside the circle's bounds, outside the circle.
                                           BoxCase{"BoundsCorner", 108, 92, 110, 90, false},
                                           BoxCase{"SensorsCount", 299, 301, 301, 299, true},
                                           BoxCase{"PinBox", 299.9, 300.1, 300.1, 299.9, true},
                                           BoxCase{"Empty", 500, 500, 510, 490, false}),
                         support::caseName);

// The third body starts at x = 898, past the right limit of 800, so two of the three are found.
TEST_F(PhysicsOperationsTest, WholeRenderAreaCoversEveryBodyOnIt) {
    bodyEntity("static", 5, 5, {box(4, 4)});
    bodyEntity("static", 795, 495, {box(4, 4)});
    bodyEntity("static", 900, 250, {box(4, 4)});
    EXPECT_EQ(PhysicsOperations::bodiesInAABB(0, 500, 800, 0).size(), 2u);
}

// The right edge is at 100 + 10 / 2 = 105, and the two points lie 0.1 to either side of it.
TEST_F(PhysicsOperationsTest, PointOnAnEdgeIsOutside) {
    bodyEntity("static", 100, 100, {box(10, 10)});
    EXPECT_EQ(PhysicsOperations::bodiesInPoint(104.9, 100).size(), 1u);
    EXPECT_TRUE(PhysicsOperations::bodiesInPoint(105.1, 100).empty());
}

// The boxes span x from 95 to 105 and from 97 to 107, so x = 101 is in both. With the last
// argument true the callback runs for one of them; which one is not fixed here.
TEST_F(PhysicsOperationsTest, QueriesCallBackWithEntitiesAndFirstOnlyAtMostOnce) {
    const auto a = bodyEntity("static", 100, 100, {box(10, 10)});
    const auto b = bodyEntity("static", 102, 100, {box(10, 10)});
    std::vector<EntityPtr> seen;
    const auto record = [&](const EntityPtr& e) { seen.push_back(e); };
    PhysicsOperations::queryPoint(101, 100, record);
    EXPECT_EQ(seen.size(), 2u);
    seen.clear();
    PhysicsOperations::queryPoint(101, 100, record, true);
    EXPECT_EQ(seen.size(), 1u);
    seen.clear();
    PhysicsOperations::queryAABB(90, 110, 110, 90, record);
    EXPECT_EQ(seen.size(), 2u);
    seen.clear();
    PhysicsOperations::queryPoint(400, 400, record, true);
    EXPECT_TRUE(seen.empty());
}

// The inner query finds nothing and so empties the shared list during the outer walk. The outer
// query must still reach both bodies, so it cannot depend on that list staying unchanged.
TEST_F(PhysicsOperationsTest, CallbacksMayQueryAgain) {
    bodyEntity("static", 100, 100, {box(10, 10)});
    bodyEntity("static", 102, 100, {box(10, 10)});
    int outer = 0;
    PhysicsOperations::queryPoint(101, 100, [&](const EntityPtr&) {
        ++outer;
        PhysicsOperations::bodiesInPoint(500, 500);  // overwrites the world's result list
    });
    EXPECT_EQ(outer, 2);
}

TEST_F(PhysicsOperationsTest, DestroyedBodyIsFoundNoMore) {
    const auto entity = bodyEntity("static", 100, 100, {box(10, 10)});
    EXPECT_TRUE(PhysicsOperations::destroyBody(bodyOf(entity)));
    // The entity keeps its old body handle, so destroying again must be recognised and answered
    // with false, and the handle must no longer lead to an entity.
    EXPECT_FALSE(PhysicsOperations::destroyBody(bodyOf(entity)));
    EXPECT_TRUE(PhysicsOperations::bodiesInPoint(100, 100).empty());
    EXPECT_EQ(PhysicsOperations::entityOf(bodyOf(entity)), nullptr);
    engine->removeEntity(entity);  // the system's own removal of the gone body is refused quietly
}

}  // namespace
}  // namespace physics_test
