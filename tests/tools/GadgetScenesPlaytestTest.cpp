// The gadgets' demonstration scenes played through the driver: each gadget acts on the bodies of
// its scene, and its switch changes what it does.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "support/CaseNames.h"
#include "tools/PlaytestFixture.h"

namespace playtest_test {
namespace {

using Entities = std::vector<Dumped>;

// The entities of the editor id, in engine order.
Entities withId(const Entities& all, const std::string& id) {
    Entities out;
    for (const auto& e : all)
        if (e.id == id) out.push_back(e);
    return out;
}

double xOf(const Dumped& e) {
    return e.number(kTransform, "x");
}
double yOf(const Dumped& e) {
    return e.number(kTransform, "y");
}
double distance(const Dumped& e, double x, double y) {
    return std::hypot(xOf(e) - x, yOf(e) - y);
}

struct SceneRun : support::NamedCase {
    std::string scene;
    std::string input;  // the input script, "" for none
    int frames;
    std::function<void(const Entities&)> check;
};

const SceneRun kRuns[] = {
    {{"SpringsLaunchFallingBalls"},
     "level1",
     "",
     50,
     [](const Entities& e) {
         const auto balls = withId(e, "ball");
         ASSERT_EQ(balls.size(), 6u);
         // The first ball on each pad is thrown back up.
         for (const size_t k : {0u, 2u, 4u}) EXPECT_LT(yOf(balls[k]), 330) << xOf(balls[k]);
         // The second comes while the pad recharges: it falls through the pre-contact pad and
         // waits on top of the solid one and of the pad in head mode.
         EXPECT_GT(yOf(balls[1]), 455);
         EXPECT_NEAR(yOf(balls[3]), 425, 6);
         EXPECT_NEAR(yOf(balls[5]), 425, 6);
     }},
    {{"SpringsSwitchedOffLaunchNothing"},
     "level1",
     "1 tap 735 110\n",
     50,
     [](const Entities& e) {
         for (const auto& spring : withId(e, "spring")) {
             EXPECT_EQ(spring.text("components::Spring", "bEnabled"), "false");
             EXPECT_EQ(spring.text("brenvale.components::Animation", "animatorState"),
                       "{label:'off', frame:0}");
         }
         const auto balls = withId(e, "ball");
         ASSERT_EQ(balls.size(), 6u);
         EXPECT_GT(yOf(balls[0]), 455);
         EXPECT_GT(yOf(balls[1]), 455);
         for (const size_t k : {2u, 3u, 4u, 5u}) EXPECT_NEAR(yOf(balls[k]), 425, 6);
     }},
    {{"FanAndGiversPushTheBallsInThem"},
     "level2",
     "",
     60,
     [](const Entities& e) {
         const auto balls = withId(e, "ball");
         ASSERT_EQ(balls.size(), 4u);
         EXPECT_LT(yOf(balls[0]), 400);  // held up in the fan's air
         EXPECT_GT(xOf(balls[2]), 650);  // the giver turned 0.9 throws to the right
         EXPECT_LT(xOf(balls[3]), 250);  // the giver turned -0.6 throws to the left
     }},
    {{"FanSwitchedOffHoldsNothingUp"},
     "level2",
     "1 tap 300 110\n",
     60,
     [](const Entities& e) {
         const auto balls = withId(e, "ball");
         ASSERT_EQ(balls.size(), 4u);
         EXPECT_GT(yOf(balls[0]), 400);
         EXPECT_GT(yOf(balls[1]), 400);
     }},
    {{"GainersAndMoversDriveTheirBodies"},
     "level3",
     "",
     90,
     [](const Entities& e) {
         for (const auto& balloon : withId(e, "balloon")) EXPECT_LT(yOf(balloon), 160);
         EXPECT_NEAR(xOf(withId(e, "cart").at(0)), 330 + 30 * 3, 2);  // 30 px/s for 3 s
         EXPECT_GT(xOf(withId(e, "pushed").at(0)), 480);
         EXPECT_NEAR(yOf(withId(e, "lift").at(0)), 452 - 30 * 3, 2);
         EXPECT_NEAR(yOf(withId(e, "rider").at(0)), yOf(withId(e, "lift").at(0)) - 30, 8);  // carried on it
         EXPECT_NEAR(xOf(withId(e, "cloud").at(0)), 560 - 25 * 3, 2);
     }},
    {{"GainersSwitchedOffLiftNothing"},
     "level3",
     "1 tap 420 110\n",
     90,
     [](const Entities& e) {
         for (const auto& balloon : withId(e, "balloon")) EXPECT_GT(yOf(balloon), 350);
     }},
    {{"MagnetsPullAndPushTheBallsInsideTheirRings"},
     "level4",
     "",
     90,
     [](const Entities& e) {
         const auto balls = withId(e, "ball");
         ASSERT_EQ(balls.size(), 9u);
         for (size_t k = 0; k < 4; ++k) EXPECT_LT(distance(balls[k], 250, 260), 40) << k;
         // Half outside the ring: not pulled.
         EXPECT_LT(distance(balls[4], 425, 240), 0.5);
         EXPECT_LT(distance(balls[5], 190, 425), 0.5);
         for (size_t k = 6; k < 9; ++k) EXPECT_GT(distance(balls[k], 600, 260), 110) << k;
     }},
    {{"MagnetSwitchedOffPullsNothing"},
     "level4",
     "1 tap 425 110\n",
     90,
     [](const Entities& e) {
         const auto balls = withId(e, "ball");
         ASSERT_EQ(balls.size(), 9u);
         EXPECT_LT(distance(balls[0], 140, 220), 0.5);
         EXPECT_LT(distance(balls[1], 340, 330), 0.5);
         EXPECT_GT(distance(balls[6], 600, 260), 110);  // the other magnet still pushes
     }},
    {{"TeleportersSendBallsToTheirExits"},
     "level5",
     "",
     30,
     [](const Entities& e) {
         const auto balls = withId(e, "ball");
         ASSERT_EQ(balls.size(), 4u);
         EXPECT_GT(xOf(balls[0]), 500);       // from entry 1 to its exit, thrown left
         EXPECT_NEAR(xOf(balls[2]), 560, 4);  // through the mouth of entry t2 to its exit
         EXPECT_LT(xOf(balls[3]), 450);       // on the ledge of entry t2: not sent
     }},
    {{"TeleporterSwitchedOffSendsNothing"},
     "level5",
     "1 tap 760 110\n",
     60,
     [](const Entities& e) {
         const auto ball = withId(e, "ball").at(0);
         EXPECT_NEAR(xOf(ball), 140, 1);
         EXPECT_GT(yOf(ball), 400);
     }},
    {{"ACutRopeComesApartAndLetsItsWeightFall"},
     "level6",
     "30 tap 700 200\n",
     60,
     [](const Entities& e) {
         EXPECT_TRUE(withId(e, "right").empty());
         EXPECT_TRUE(withId(e, "cut").empty());
         EXPECT_TRUE(withId(e, "rightPin").empty());
         EXPECT_GT(yOf(withId(e, "rightWeight").at(0)), 440);
         EXPECT_EQ(withId(e, "left").size(), 9u);
         EXPECT_EQ(withId(e, "leftPin").size(), 10u);
         EXPECT_LT(yOf(withId(e, "leftWeight").at(0)), 330);
     }},
    {{"SwitchesReachEveryTarget"},
     "level7",
     "5 tap 220 120\n10 tap 530 300\n60 tap 720 120\n",
     100,
     [](const Entities& e) {
         const auto a = withId(e, "a");
         ASSERT_EQ(a.size(), 2u);
         EXPECT_EQ(a[0].text("components::Fan", "bEnabled"), "false");
         EXPECT_EQ(a[1].text("components::Spring", "bEnabled"), "false");
         // Switch B swapped the crates for stones and flipped its own lever.
         const auto box = withId(e, "box");
         int stones = 0;
         for (const auto& b : box) {
             if (b.prefab == "switch1") {
                 EXPECT_EQ(b.text("brenvale.components::Animation", "animatorState"),
                           "{label:'off', frame:0}");
             }
             stones += b.prefab == "stone1";
             EXPECT_NE(b.prefab, "crate1");
         }
         EXPECT_EQ(stones, 3);
         // Switch C blew up the bomb; the ball that lay on it is thrown up.
         EXPECT_TRUE(withId(e, "bomb").empty());
         EXPECT_LT(yOf(withId(e, "ball").at(2)), 300);
     }},
    {{"PathFollowersRunStopAndTurnBack"},
     "level8",
     "10 tap 720 380\n200 tap 90 380\n",
     240,
     [](const Entities& e) {
         // Stopped by the press of frame 10, after 8 frames at 3 px.
         EXPECT_NEAR(xOf(withId(e, "pingpong").at(0)), 150 + 3 * 8, 3);
         // The lift stopped at its last waypoint at frame 160, and was sent back at frame 200.
         const auto lift = withId(e, "lift").at(0);
         EXPECT_NEAR(xOf(lift), 640 - 2 * 40, 3);
         EXPECT_EQ(yOf(lift), 260);
         EXPECT_EQ(lift.text("components::PathFollower", "bEnabled"), "true");
         EXPECT_NEAR(xOf(withId(e, "rider").at(0)), xOf(lift), 12);
     }},
    {{"AOneWayPathEndsAtItsLastWaypoint"},
     "level8",
     "",
     199,
     [](const Entities& e) {
         const auto lift = withId(e, "lift").at(0);
         EXPECT_EQ(xOf(lift), 640);
         EXPECT_EQ(yOf(lift), 260);
         EXPECT_EQ(lift.text("components::PathFollower", "bEnabled"), "false");
         // 597 px of the ping-pong's 1000 a round: on its way back.
         EXPECT_NEAR(xOf(withId(e, "pingpong").at(0)), 650 - (3 * 198 - 500), 3);
     }},
};

class GadgetScene : public PlaytestOn<::testing::TestWithParam<SceneRun>> {};

TEST_P(GadgetScene, TheGadgetsAct) {
    const SceneRun& c = GetParam();
    const auto input = write("input.txt", c.input);
    const auto dump = dir / "dump.json";
    ASSERT_EQ(run("--start level:" + c.scene + " --frames " + std::to_string(c.frames) + " --input " +
                  input.string() + " --dump " + dump.string()),
              0)
        << read(dir / "stderr");
    c.check(entitiesOf(read(dump)));
}

INSTANTIATE_TEST_SUITE_P(Scenes, GadgetScene, ::testing::ValuesIn(kRuns), support::caseName);

}  // namespace
}  // namespace playtest_test
