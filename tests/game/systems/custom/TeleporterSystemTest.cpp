#include <cmath>
#include <numbers>

#include "brenvale/components/Animation.h"
#include "game/components/Teleporter.h"
#include "game/systems/custom/GadgetFixture.h"

namespace gadget_test {
namespace {

using gadget_test::PrintTo;

using game::components::Teleporter;

constexpr double kStep = 1.0 / 30;

std::string exitFields(bool invert, double mul) {
    return std::string("<component cclass=\"components::Teleporter\" bInvertDir=\"") +
           (invert ? "true" : "false") + "\" invertDirMul=\"" + std::to_string(mul) + "\"/>";
}

// A ball whose group is accepted by the teleporters (or, with teleportable false, one that does not take
// contacts from them), falling at 100 px/s.
std::string ball(const std::string& id, double x, double y, bool teleportable = true) {
    return instance("ball_free", id, x, y,
                    teleportable ? ""
                                 : "<component cclass=\"brenvale.components::Collisions\" "
                                   "collideWith=\"['default','ground']\"/>");
}

struct ExitCase {
    const char* name;
    double rotation;
    bool invert;
    double mul;
    Vec2 leaves;  // the velocity of a ball that fell in at (0, 100)
};

class TeleportExit : public GadgetTest, public ::testing::WithParamInterface<ExitCase> {};

// The ball reappears at the exit, its velocity reversed and scaled when the exit asks for it, then
// turned by the exit's own rotation; it passes through the exit and is sent nowhere else.
TEST_P(TeleportExit, BodyLeavesTheExitWithItsVelocityTurned) {
    const ExitCase& c = GetParam();
    load(instance("teleport1", "1", 400, 250) +
         instance("teleport1_out", "1", 700, 250, exitFields(c.invert, c.mul), c.rotation) +
         ball("ball", 400, 215));
    const EntityPtr b = byId("ball");
    setVelocity(b, {0, 100});
    for (int i = 0; i < 10 && position(b).x < 600; ++i) frames();
    const Vec2 v = velocity(b);
    EXPECT_NEAR(v.x, c.leaves.x, 1e-9);
    EXPECT_NEAR(v.y, c.leaves.y, 1e-9);
    // Moved to the exit before this frame's step, which carried it one step on.
    EXPECT_NEAR(position(b).x, 700 + v.x * kStep, 1e-9);
    EXPECT_NEAR(position(b).y, 250 + v.y * kStep, 1e-9);
    EXPECT_EQ(effects, (std::vector<Effect>{{"teleport", 400, 250}, {"teleport", 700, 250}}));
    EXPECT_EQ(sounds(), std::vector<std::string>{"teleporter_down"});
    frames(10);
    EXPECT_NEAR(velocity(b).x, c.leaves.x, 1e-9);
    EXPECT_NEAR(position(b).x, 700 + 11 * v.x * kStep, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Cases, TeleportExit,
                         ::testing::Values(ExitCase{"Straight", 0, false, 1, {0, 100}},
                                           ExitCase{"TurnedRight", std::numbers::pi / 2, false, 1, {-100, 0}},
                                           ExitCase{
                                               "ReversedAndHalved", std::numbers::pi / 2, true, 0.5, {50, 0}},
                                           ExitCase{"Reversed", 0, true, 1, {0, -100}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GadgetTest, BodyOfTwoShapesIsTeleportedOnceAndItsVelocityTurnedOnce) {
    // The ball's second circle reaches into the entry beside the first.
    load(instance("teleport1", "1", 400, 250) +
         instance("teleport1_out", "1", 700, 250, "", std::numbers::pi / 2) +
         "<entity><component cclass=\"brenvale.components::Transform\" x=\"400\" y=\"215\"/>"
         "<component cclass=\"brenvale.components::SpriteRenderer\" drawable=\"{asset:'gadget_ball'}\"/>"
         "<component cclass=\"brenvale.components::RigidBody\" type=\"dynamic\"/>"
         "<component cclass=\"brenvale.components::ColliderBox\" width=\"12\" height=\"12\" offset_x=\"-8\" "
         "material=\"{prefab:'rock'}\"/>"
         "<component cclass=\"brenvale.components::ColliderCircle\" radius=\"6\" offset_x=\"8\" "
         "material=\"{prefab:'rock'}\"/>"
         "<component cclass=\"brenvale.components::Collisions\" collisionGroup=\"default\" "
         "collideWith=\"['teleport']\"/>"
         "<component cclass=\"brenvale.components::EditorProperties\" id=\"pair\"/></entity>");
    const EntityPtr b = byId("pair");
    ASSERT_EQ(world().shapeCount(bodyOf(b)), 2u);
    setVelocity(b, {0, 100});
    frames(8);
    EXPECT_NEAR(velocity(b).x, -100, 1e-9);
    EXPECT_NEAR(velocity(b).y, 0, 1e-9);
    EXPECT_EQ(sounds().size(), 1u);
}

TEST_F(GadgetTest, TwoEntriesOfOneIdSendABodyBackAndForth) {
    load(instance("teleport1", "t", 200, 250) + instance("teleport1", "t", 600, 250) +
         ball("ball", 200, 250));
    const EntityPtr b = byId("ball");
    std::vector<double> xs;
    for (int i = 0; i < 4; ++i) {
        frames();
        xs.push_back(std::round(position(b).x));
    }
    EXPECT_EQ(xs, (std::vector<double>{200, 600, 200, 600}));
}

TEST_F(GadgetTest, EachEntrySendsToTheFirstOtherTeleporterOfItsIdInEngineOrder) {
    load(instance("teleport1", "t", 100, 100) + instance("teleport1_out", "t", 400, 100) +
         instance("teleport1", "t", 700, 100) + ball("ball", 700, 100));
    const EntityPtr b = byId("ball");
    frames(2);  // from the third to the first
    EXPECT_NEAR(position(b).x, 100, 1e-9);
    frames(3);  // from the first to the exit, where it stays
    EXPECT_NEAR(position(b).x, 400, 1e-9);
}

struct PassCase {
    const char* name;
    bool teleportable;
    bool enabled;
};

class TeleporterPassThrough : public GadgetTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(TeleporterPassThrough, BodyPassesThroughAndIsSentNowhere) {
    load(instance("teleport1", "1", 400, 250) + instance("teleport1_out", "1", 700, 250) +
         ball("ball", 400, 180, GetParam().teleportable));
    const EntityPtr entry = byId("1");
    if (!GetParam().enabled) {
        entry->get<Teleporter>()->switchSignal.dispatch(entry, "on/off");
        EXPECT_EQ(entry->get<brenvale::components::Animation>()->animatorState->label, "off");
    }
    const EntityPtr b = byId("ball");
    setVelocity(b, {0, 300});
    frames(30);
    EXPECT_EQ(velocity(b).y, 300);
    EXPECT_NEAR(position(b).x, 400, 1e-9);
    EXPECT_GT(position(b).y, 400);
    EXPECT_TRUE(sounds().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, TeleporterPassThrough,
                         ::testing::Values(PassCase{"GroupNotAccepted", false, true},
                                           PassCase{"EntrySwitchedOff", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GadgetTest, EntryWithShapeIdSendsFromItsMouthOnlyAndItsLedgeIsSolid) {
    // The mouth is a circle of 24 px; the ledge, 72 px wide, lies 31 to 41 px below the entry's centre.
    load(instance("teleporter1In", "1", 400, 250) + instance("teleport1_out", "1", 700, 250) +
         ball("side", 480, 286) + ball("top", 400, 200));
    const EntityPtr side = byId("side"), top = byId("top");
    setVelocity(side, {-100, 0});
    setVelocity(top, {0, 100});
    frames(12);
    // Stopped by the ledge's end (x 436) and sent nowhere; it would be at 440 by now.
    EXPECT_GT(position(side).x, 445);
    EXPECT_LT(position(side).x, 451);
    EXPECT_NEAR(position(top).x, 700, 1e-9);
}

TEST_F(GadgetTest, BodyRemovedBeforeItsMoveGoesNowhere) {
    load(instance("teleport1", "1", 400, 250) + instance("teleport1_out", "1", 700, 250) +
         ball("ball", 400, 250));
    const EntityPtr b = byId("ball");
    frames();  // the move is scheduled
    BrenApp::engine->removeEntity(b);
    frames(2);
    EXPECT_FALSE(inEngine(b));
    EXPECT_EQ(effects, (std::vector<Effect>{{"teleport", 400, 250}}));
}

}  // namespace
}  // namespace gadget_test
