/*
 * Checks box geometry, angle constants, interpolation, point subtraction and an in-place comb sort
 * against results worked out by hand. Tables of named cases drive the turned-box and sorting
 * checks, while the rest are direct calls. For sorting, a list of keys becomes items tagged in
 * creation order, the sort runs on a span over that list, and the tags joined into a string show
 * where the items ended up. The last point difference is kept in a static cache that outlives a
 * test, so the test that reads it clears it first.
 */
#include "brenvale/utils/MathOperations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "brenvale/utils/AABB.h"
#include "platform/reflect/ClassBuilder.h"
#include "support/CaseNames.h"

namespace brenvale::utils {
namespace {

// Comparisons with NaN are false, so an item keyed with it never counts as greater or smaller than
// a neighbour.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// EXPECT_EQ on doubles is exact, so the constants must keep their ten and nine significant digits.
// Replacing them with values computed from pi would change results in the last places and fail
// here.
TEST(MathOperationsTest, AngleConstantsAreTheTruncatedValues) {
    EXPECT_EQ(MathOperations::deg2rad, 0.0174532925);
    EXPECT_EQ(MathOperations::rad2deg, 57.2957795);
    EXPECT_NE(MathOperations::deg2rad, std::numbers::pi / 180);
}

// The base supplies the case name, which is why each initialiser starts with a string. The numbers
// follow as point, centre, angle in radians, then full width and height.
struct ObbCase : support::NamedCase {
    double px, py, cx, cy, angle, w, h;
    bool inside;
};

class PointInOBBTest : public ::testing::TestWithParam<ObbCase> {};

TEST_P(PointInOBBTest, StrictlyInsideTheTurnedBox) {
    const ObbCase& c = GetParam();
    EXPECT_EQ(MathOperations::pointInOBB(c.px, c.py, c.cx, c.cy, c.angle, c.w, c.h), c.inside);
}

constexpr double quarter = std::numbers::pi / 2;

// Sizes are full extents: a box 10 wide reaches 5 from its centre, so 4.9 is inside and 5 itself
// is not. After a quarter turn the 20 by 10 box reaches 10 down but only 5 across, so (0, 9) is
// inside and (9, 0) is outside. At 45 degrees, (3, 3) lies about 4.24 along the long axis and on
// the centre line, within the limits 5 and 1; (4, -0.5) lies about 3.18 off that line.
INSTANTIATE_TEST_SUITE_P(
    Cases, PointInOBBTest,
    ::testing::Values(ObbCase{"nearRightEdge", 4.9, 0, 0, 0, 0, 10, 10, true},
                      ObbCase{"onRightEdge", 5, 0, 0, 0, 0, 10, 10, false},
                      ObbCase{"onLeftEdge", -5, 0, 0, 0, 0, 10, 10, false},
                      ObbCase{"onBottomEdge", 0, 5, 0, 0, 0, 10, 10, false},
                      ObbCase{"nearTopEdge", 0, -4.9, 0, 0, 0, 10, 10, true},
                      ObbCase{"centre", 0, 0, 0, 0, 0, 10, 10, true},
                      ObbCase{"quarterTurnLongAxisDown", 0, 9, 0, 0, quarter, 20, 10, true},
                      ObbCase{"quarterTurnShortAxisAcross", 9, 0, 0, 0, quarter, 20, 10, false},
                      ObbCase{"movedCentre", 104, 52, 100, 50, 0, 10, 10, true},
                      ObbCase{"movedCentreOutside", 96, 44, 100, 50, 0, 10, 10, false},
                      // A thin box turned 45 degrees holds its diagonal, not its unturned corner.
                      ObbCase{"diagonalInside", 3, 3, 0, 0, std::numbers::pi / 4, 10, 2, true},
                      ObbCase{"unturnedCornerOutside", 4, -0.5, 0, 0, std::numbers::pi / 4, 10, 2, false},
                      ObbCase{"emptyBox", 0, 0, 0, 0, 0, 0, 0, false}),
    support::caseName);

// The arguments are the point, the centre and the angle. The box's y is negated relative to the
// world's, which does not affect the inside test because the box is symmetric about its centre,
// but matters to code using the coordinate itself.
TEST(MathOperationsTest, BoxFrameYAxisPointsAgainstTheWorlds) {
    EXPECT_DOUBLE_EQ(MathOperations::xToOBBSpace(3, 0, 0, 0, 0), 3);
    EXPECT_DOUBLE_EQ(MathOperations::yToOBBSpace(0, 3, 0, 0, 0), -3);
    // Turned a quarter clockwise (y down), the world's +y lies along the box's +x.
    EXPECT_NEAR(MathOperations::xToOBBSpace(0, 3, 0, 0, quarter), 3, 1e-12);
    // The cosine of the rounded quarter turn is a tiny non-zero number, so the result is compared
    // with a tolerance.
    EXPECT_NEAR(MathOperations::yToOBBSpace(0, 3, 0, 0, quarter), 0, 1e-12);
}

// Boxes are given as left, top, right, bottom with y growing downwards. Touching counts as
// overlap, unlike the point test above, where the edge is outside.
TEST(MathOperationsTest, BoxesOverlapUpToTouching) {
    const AABB box{0, 0, 10, 10};
    struct Case {
        const char* name;
        AABB other;
        bool overlap;
    };
    // One gap case per side makes sure that all four comparisons are needed; 0.001 is enough to
    // separate the boxes.
    const Case cases[] = {
        {"inside", {2, 2, 4, 4}, true},
        {"sharing the right edge", {10, 0, 20, 10}, true},
        {"sharing only a corner", {10, 10, 20, 20}, true},
        {"0.001 to the right", {10.001, 0, 20, 10}, false},
        {"0.001 above", {0, -10, 10, -0.001}, false},
        {"0.001 to the left", {-10, 0, -0.001, 10}, false},
        {"0.001 below", {0, 10.001, 10, 20}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(box.overlap(c.other), c.overlap) << c.name;
        EXPECT_EQ(c.other.overlap(box), c.overlap) << c.name << ", the other way";
    }
    EXPECT_TRUE(AABB().overlap(AABB())) << "new boxes are the point at the origin";
}

// A factor outside 0 to 1 extrapolates: 2 + (4 - 2) * 1.5 = 5, and with -1 the result is 2 - 2 =
// 0.
TEST(MathOperationsTest, LerpDoesNotClamp) {
    EXPECT_EQ(MathOperations::lerp(2, 4, 1.5), 5);
    EXPECT_EQ(MathOperations::lerp(2, 4, 0), 2);
    EXPECT_EQ(MathOperations::lerp(2, 4, -1), 0);
}

TEST(MathOperationsTest, PointSubWritesTheCacheOnlyWhenAsked) {
    // The cache is static, so a value left by earlier code could otherwise hide a missing write.
    MathOperations::cachedPoint = {};
    const auto d = MathOperations::getPointSub({5, 7}, {2, 10});
    EXPECT_EQ(d.x, 3);
    EXPECT_EQ(d.y, -3);
    EXPECT_EQ(MathOperations::cachedPoint.x, 3);
    EXPECT_EQ(MathOperations::cachedPoint.y, -3);
    // Passing false returns the new difference but leaves the earlier 3 in the cache, as the last
    // check confirms.
    const auto fresh = MathOperations::getPointSub({1, 1}, {0, 0}, false);
    EXPECT_EQ(fresh.x, 1);
    EXPECT_EQ(MathOperations::cachedPoint.x, 3);
}

// An item sorted by a field of its class record, with a name to tell equal keys apart.
class Item : public platform::reflect::Object {
    BV_REFLECT(Item)
public:
    double y = 0;
    std::string tag;
};

// The record is built on the first call and shared afterwards. The strings given here are the
// names that the sort cases use as keys, so renaming one means changing those cases too.
const platform::reflect::ClassInfo& Item::staticClass() {
    static const platform::reflect::ClassInfo info = platform::reflect::ClassBuilder<Item>("test::Item")
                                                         .field("y", &Item::y)
                                                         .field("tag", &Item::tag)
                                                         .build();
    return info;
}

// Tags follow the input position: the list size is read before the item is added, so the first is
// "a" and ten keys give "a" to "j". More than 26 keys would run past the letters.
std::vector<std::shared_ptr<Item>> items(const std::vector<double>& keys) {
    std::vector<std::shared_ptr<Item>> list;
    for (const double k : keys) {
        auto item = std::make_shared<Item>();
        item->y = k;
        item->tag = std::string(1, static_cast<char>('a' + list.size()));
        list.push_back(item);
    }
    return list;
}

// An empty pointer shows as "-", so its slot stays visible in the result.
std::string tags(const std::vector<std::shared_ptr<Item>>& list) {
    std::string s;
    for (const auto& item : list) s += item ? item->tag : "-";
    return s;
}

struct SortCase : support::NamedCase {
    std::vector<double> keys;
    std::size_t count;
    const char* key;
    const char* order;  // tags after the sort
};

class SortOnLengthTest : public ::testing::TestWithParam<SortCase> {};

TEST_P(SortOnLengthTest, CombSortsTheFirstItems) {
    const SortCase& c = GetParam();
    auto list = items(c.keys);
    // The span refers to the vector's own storage, so the sort reorders this list and no result
    // has to be copied back.
    MathOperations::sortOnLength(std::span(list), c.count, c.key);
    EXPECT_EQ(tags(list), c.order);
}

// Only the first count items take part, and a count beyond the end is limited to the list. With
// keys 1, 1, 0 the gap of 2 swaps a and c, giving "cba"; the pass with gap 1 then finds b and a
// equal and leaves them. With 3, NaN, 1 the same first swap happens around the NaN, which stays in
// the middle.
INSTANTIATE_TEST_SUITE_P(
    Cases, SortOnLengthTest,
    ::testing::Values(SortCase{"countZero", {3, 2, 1}, 0, "y", "abc"},
                      SortCase{"countOne", {3, 2, 1}, 1, "y", "abc"},
                      SortCase{"countTwoLeavesTheThird", {3, 2, 1}, 2, "y", "bac"},
                      SortCase{"reversed", {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, 10, "y", "jihgfedcba"},
                      SortCase{"countBeyondTheList", {2, 1}, 5, "y", "ba"},
                      // The first gap (2) carries a past its equal b: the sort is not stable.
                      SortCase{"equalKeysSwap", {1, 1, 0}, 3, "y", "cba"},
                      SortCase{"notANumberNeverMoves", {3, nan, 1}, 3, "y", "cba"},
                      // A text field keys as NaN for every item: nothing moves.
                      SortCase{"fieldThatIsNoNumber", {3, 2, 1}, 3, "tag", "abc"},
                      SortCase{"missingField", {3, 2, 1}, 3, "depth", "abc"}),
    support::caseName);

// The gap of 2 compares keys 2 and 1 across the empty slot and swaps them; the pairs that include
// the empty slot must be left alone.
TEST(MathOperationsTest, SortOnLengthKeepsAnEmptyPointerInPlace) {
    auto list = items({2, 0, 1});
    list[1] = nullptr;
    MathOperations::sortOnLength(std::span(list), list.size(), "y");
    EXPECT_EQ(tags(list), "c-a");
}

}  // namespace
}  // namespace brenvale::utils
