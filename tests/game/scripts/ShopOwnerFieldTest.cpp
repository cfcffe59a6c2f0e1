// The shop keeper on the first day's field: his wait, his burst, his greeting and his exit, which
// starts the win wait.
#include <gtest/gtest.h>

#include <cmath>

#include "FieldFixture.h"
#include "game/scripts/Bullet.h"
#include "game/scripts/ShopOwnerField.h"

namespace day_test {
namespace {

using game::scripts::Bullet;
using game::scripts::ShopOwnerField;
using Keeper = FieldTest;

EntityPtr addKeeper() {
    const EntityPtr keeper = BrenApp::prefabManager->getFromPool("partner_shopowner");
    BrenApp::engine->addEntity(keeper);
    return keeper;
}

TEST_F(Keeper, WaitsFortyFiveSecondsFiresEightyShotsGreetsLeavesAndStartsTheWinWait) {
    startField([](PlayerRecord& r) { r.setCurDay(1); });
    playUntilIdle();
    BrenApp::instance->collectEntity(LevelStateScript::pWaveCommander);
    const EntityPtr keeper = addKeeper();
    EXPECT_EQ(stateOf(keeper), "wait");
    EXPECT_LT(x(keeper), 0);
    EXPECT_EQ(framesUntil([&] { return stateOf(keeper) != "wait"; }, 1400), 1350);
    EXPECT_EQ(stateOf(keeper), "walkIn");
    ASSERT_GE(framesUntil([&] { return stateOf(keeper) == "shoot"; }, 100), 0);
    EXPECT_GT(x(keeper), 250);
    EXPECT_DOUBLE_EQ(y(keeper), 350);

    // One shot every 0.15 s, within 25 degrees of straight ahead, each a bullet of 4 with 7 s to
    // live; one fired this tick has not lived any of them yet.
    int shots = 0;
    const int burst = framesUntil(
        [&] {
            for (const auto& e : withPrefab("bullet_uzi")) {
                const Bullet& bullet = *scriptOf<Bullet>(e);
                if (bullet.life != 7) continue;
                ++shots;
                EXPECT_DOUBLE_EQ(bullet.damage, 4);
                EXPECT_LE(std::abs(e->get<brenvale::components::Transform>()->rotation),
                          25 * 0.0174532925 + 1e-9);
            }
            return stateOf(keeper) == "greet";
        },
        400);
    EXPECT_NEAR(burst, 360, 2);
    EXPECT_EQ(shots, 80);
    EXPECT_TRUE(facingRight(keeper));  // mirrored: facing left, back to the player

    EXPECT_EQ(framesUntil([&] { return stateOf(keeper) == "walkOut"; }), 91);
    ASSERT_GE(framesUntil([&] { return !inEngine(keeper); }, 100), 0);
    EXPECT_EQ(day().getState(), "waitForWin");
}

TEST_F(Keeper, HisExitDoesNotStartTheWinWaitOfALostDay) {
    startField([](PlayerRecord& r) { r.setCurDay(1); });
    playUntilIdle();
    const EntityPtr keeper = addKeeper();
    LevelStateScript::gardenObjectStolen(2);
    ASSERT_EQ(day().getState(), "lose");
    scriptOf<ShopOwnerField>(keeper)->setState("walkOut");
    ASSERT_GE(framesUntil([&] { return !inEngine(keeper); }, 100), 0);
    EXPECT_NE(day().getState(), "waitForWin");
}

}  // namespace
}  // namespace day_test
