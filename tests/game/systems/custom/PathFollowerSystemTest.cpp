#include <cmath>
#include <limits>
#include <sstream>
#include <utility>
#include <vector>

#include "game/components/PathFollower.h"
#include "game/systems/custom/GadgetFixture.h"

namespace gadget_test {
namespace {

using gadget_test::PrintTo;

using game::components::PathFollower;
using platform::physics::BodyType;

struct Path {
    Path(std::vector<Vec2> points, double speed = 4, bool loop = false, bool repeat = false,
         std::string body = "")
        : points(std::move(points)), speed(speed), loop(loop), repeat(repeat), body(std::move(body)) {}

    std::vector<Vec2> points;
    double speed;
    bool loop;
    bool repeat;
    std::string body;  // "" for a follower without body, else the body's kind
};

// A follower starting at the origin (it is placed on its first waypoint anyway).
std::string follower(const Path& path) {
    std::ostringstream s;
    s.precision(17);
    s << "<entity><component cclass=\"brenvale.components::Transform\" x=\"0\" y=\"0\"/>"
      << "<component cclass=\"brenvale.components::SpriteRenderer\" drawable=\"{asset:'gadget_platform'}\"/>";
    if (!path.body.empty())
        s << "<component cclass=\"brenvale.components::RigidBody\" type=\"" << path.body << "\"/>"
          << "<component cclass=\"brenvale.components::ColliderBox\" width=\"4\" height=\"4\" "
             "material=\"{prefab:'rock'}\"/>";
    s << "<component cclass=\"components::PathFollower\" speed=\"" << path.speed << "\" bLoop=\""
      << (path.loop ? "true" : "false") << "\" bRepeat=\"" << (path.repeat ? "true" : "false")
      << "\" waypoints=\"[";
    for (std::size_t i = 0; i < path.points.size(); ++i)
        s << (i ? "," : "") << path.points[i].x << "," << path.points[i].y << ",0";
    s << "]\"/><component cclass=\"brenvale.components::EditorProperties\" id=\"f\"/></entity>";
    return s.str();
}

struct FollowerTest : GadgetTest {
    EntityPtr add(const Path& path) {
        load(follower(path));
        return byId("f");
    }
    static double x(const EntityPtr& f) { return f->get<Transform>()->x; }
    static PathFollower& of(const EntityPtr& f) { return *f->get<PathFollower>(); }
    static void command(const EntityPtr& f, const std::string& c) { of(f).switchSignal.dispatch(f, c); }
};

struct TrackCase {
    const char* name;
    Path path;
    std::vector<double> xs;  // after each frame
    bool runningAtTheEnd;
};

class FollowerTrack : public FollowerTest, public ::testing::WithParamInterface<TrackCase> {};

TEST_P(FollowerTrack, SpendsSpeedAlongThePathAndActsAtTheEnds) {
    const TrackCase& c = GetParam();
    const EntityPtr f = add(c.path);
    std::vector<double> xs;
    for (std::size_t i = 0; i < c.xs.size(); ++i) {
        frames();
        xs.push_back(x(f));
    }
    EXPECT_EQ(xs, c.xs);
    EXPECT_EQ(of(f).bEnabled, c.runningAtTheEnd);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FollowerTrack,
    ::testing::Values(
        // In frame 3 the distance 4 passes the last waypoint, 2 away: placed on it, stopped, disabled.
        TrackCase{"OneWayStopsAtTheEnd", {{{0, 0}, {10, 0}}}, {4, 8, 10, 10}, false},
        // The 2 left in frame 3 are spent from x 8 toward waypoint 0; with two waypoints a loop goes back
        // and forth like ping-pong.
        TrackCase{"LoopSpendsTheRestTowardTheFirst", {{{0, 0}, {10, 0}}, 4, true}, {4, 8, 6, 2, 4}, true},
        TrackCase{"PingPongTurnsBack", {{{0, 0}, {10, 0}}, 4, false, true}, {4, 8, 6, 2, 4}, true},
        // An exact arrival lands on the waypoint; it is passed on the next frame.
        TrackCase{"ExactArrivalLandsOnTheWaypoint", {{{0, 0}, {8, 0}}, 4}, {4, 8, 8}, false},
        TrackCase{"OneWaypointPlacesAndNeverMoves", {{{30, 0}}, 4}, {30, 30}, true},
        TrackCase{"NoWaypointsLeavesItWhereItIs", {{}, 4}, {0, 0}, true},
        // Every waypoint where the follower stands: the frame's distance cannot be spent, and it stays.
        TrackCase{"LoopOnOnePointStaysPut", {{{5, 0}, {5, 0}, {5, 0}}, 4, true}, {5, 5}, true},
        TrackCase{"PingPongOnOnePointStaysPut", {{{5, 0}, {5, 0}}, 4, false, true}, {5, 5}, true},
        // A distance far beyond the path's length is spent round by round to the same place.
        TrackCase{"HugeSpeedOnALoop", {{{0, 0}, {10, 0}}, 1e300, true}, {0, 0}, true},
        TrackCase{"NoSpeedStaysPut", {{{0, 0}, {10, 0}}, 0}, {0, 0}, true},
        TrackCase{"NegativeSpeedStaysPut", {{{0, 0}, {10, 0}}, -4}, {0, 0}, true},
        TrackCase{"SpeedNotANumberStaysPut",
                  {{{0, 0}, {10, 0}}, std::numeric_limits<double>::quiet_NaN(), true},
                  {0, 0},
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

struct OrderCase {
    const char* name;
    bool loop;
    bool repeat;
    std::vector<int> visits;  // the waypoints passed, in order
};

class FollowerOrder : public FollowerTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(FollowerOrder, VisitsTheWaypointsInOrder) {
    const OrderCase& c = GetParam();
    const EntityPtr f = add({{{0, 0}, {20, 0}, {20, 20}}, 4, c.loop, c.repeat});
    std::vector<int> visits{of(f).curPoint};
    for (int i = 0; i < 200 && visits.size() < c.visits.size(); ++i) {
        frames();
        if (of(f).curPoint != visits.back()) visits.push_back(of(f).curPoint);
    }
    EXPECT_EQ(visits, c.visits);
}

INSTANTIATE_TEST_SUITE_P(Cases, FollowerOrder,
                         ::testing::Values(OrderCase{"PingPong", false, true, {0, 1, 2, 1, 0, 1, 2}},
                                           OrderCase{"Loop", true, false, {0, 1, 2, 0, 1, 2, 0}},
                                           OrderCase{"LoopWins", true, true, {0, 1, 2, 0, 1, 2, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FollowerTest, DirectionalSendsARunningFollowerBackTheWayItCame) {
    const EntityPtr f = add({{{0, 0}, {10, 0}, {20, 0}}, 4});
    frames(3);  // x 4, 8, then past waypoint 1 by 2, heading for 2
    EXPECT_EQ(x(f), 10);
    command(f, "directional");
    EXPECT_EQ(of(f).curPoint, 2);
    EXPECT_EQ(of(f).nextPoint, 1);
    EXPECT_FALSE(of(f).forward);
    frames(3);  // 6, 2, then stopped on waypoint 0
    EXPECT_EQ(x(f), 0);
    EXPECT_FALSE(of(f).bEnabled);
}

TEST_F(FollowerTest, DirectionalStartsAStoppedFollowerBackFromTheLastWaypoint) {
    const EntityPtr f = add({{{0, 0}, {10, 0}, {20, 0}}, 4});
    frames(6);
    EXPECT_EQ(x(f), 20);
    EXPECT_FALSE(of(f).bEnabled);
    command(f, "directional");
    EXPECT_TRUE(of(f).bEnabled);
    EXPECT_EQ(of(f).nextPoint, 1);
    frames();
    EXPECT_EQ(x(f), 16);
    // From waypoint 0 it heads forward again.
    frames(5);
    EXPECT_EQ(x(f), 0);
    command(f, "directional");
    frames();
    EXPECT_EQ(x(f), 4);
}

TEST_F(FollowerTest, OnOffTwiceLeavesItRunningFromWhereItStood) {
    const EntityPtr f = add({{{0, 0}, {40, 0}}, 4});
    frames(2);
    command(f, "on/off");
    frames(3);
    EXPECT_EQ(x(f), 8);
    command(f, "on/off");
    frames();
    EXPECT_EQ(x(f), 12);
    command(f, "idle/off");  // not a command it knows
    frames();
    EXPECT_EQ(x(f), 16);
}

TEST_F(FollowerTest, BodyIsDrivenAsAKinematicBodyThroughItsVelocity) {
    const EntityPtr f = add({{{0, 0}, {100, 0}}, 4, false, false, "dynamic"});
    EXPECT_EQ(world().type(bodyOf(f)), BodyType::Kinematic);
    frames();
    // The move of the next step, in pixels per second.
    EXPECT_NEAR(velocity(f).x, 4 * 30, 1e-9);
    frames();
    EXPECT_NEAR(x(f), 4, 1e-9);
    command(f, "on/off");
    EXPECT_EQ(velocity(f).x, 0);
    frames(2);
    EXPECT_NEAR(x(f), 4, 1e-9);
    EXPECT_EQ(world().type(bodyOf(f)), BodyType::Kinematic);
}

}  // namespace
}  // namespace gadget_test
