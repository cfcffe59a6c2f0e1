// The player: the walk-in, moving by the left strip and firing by the rest, keys, recoil, freeze.
#include <gtest/gtest.h>

#include "DayFixture.h"
#include "brenvale/components/SpriteRenderer.h"
#include "game/scripts/BodyPlacement.h"
#include "game/scripts/HudGunButton.h"

namespace day_test {
namespace {

using game::scripts::HudGunButton;

class PlayerTest : public DayTest {
protected:
    // A day in play with the guns owned at the given levels (pistol, uzi, shotgun, cannon, bfg).
    static void play(const std::vector<int32_t>& guns = {1, 0, 0, 0, 0}) {
        startDay([&](PlayerRecord& r) {
            r.setCurDay(1);
            for (size_t i = 0; i < guns.size(); ++i) r.setGun(i, guns[i]);
        });
        playUntilIdle();
        // No attacker in the way: the waves stop here.
        BrenApp::instance->collectEntity(LevelStateScript::pWaveCommander);
        app->frames(1);
    }
    static PlayerBunny& bunny() { return *PlayerBunny::instance; }
    static EntityPtr bunnyEntity() { return LevelStateScript::pPlayer; }
    static int bullets(const std::string& prefab = "bullet_pistol") {
        return static_cast<int>(withPrefab(prefab).size());
    }
};

TEST_F(PlayerTest, TheWalkInTakesTwentyThreeTicksFromOffTheStage) {
    play();
    game::scripts::placeBody(*bunnyEntity(), -100, y(bunnyEntity()));
    bunny().changeState("init");
    EXPECT_EQ(bunny().gun(), "pistol");
    EXPECT_EQ(framesUntil([] { return bunny().getState() == "idle"; }), 23);
    EXPECT_NEAR(x(bunnyEntity()), -100 + 23 * 200.0 / 30, 1e-9);
    // The day's guns were built once, at the day's first walk-in.
    EXPECT_EQ(bunny().gunEntities().size(), 1u);
}

TEST_F(PlayerTest, TwoTouchesMoveTheBunnyAndFireAtOnce) {
    play();
    const double startY = y(bunnyEntity());
    app->host->injectTouchDown(0, 100, 430);
    app->host->injectTouchDown(1, 600, 300);
    app->frames(10);
    // 200 px/s, one step each tick once the walk has begun.
    EXPECT_NEAR(y(bunnyEntity()), startY + 9 * 200.0 / 30, 1e-6);
    EXPECT_EQ(bunny().getState(), "walk");
    EXPECT_GE(bullets(), 1);
    // A walk under way follows a touch below the band to its bound, the field's bottom plus diffY.
    app->host->injectTouchMove(0, 100, 480);
    app->frames(20);
    EXPECT_DOUBLE_EQ(y(bunnyEntity()), 440);
    EXPECT_EQ(bunny().getState(), "idle");
    app->host->injectTouchUp(0);
    app->host->injectTouchUp(1);
    app->frames(40);
}

TEST_F(PlayerTest, ATouchOnTheStripEdgeOrOutsideTheBandDoesNothing) {
    play();
    const double startY = y(bunnyEntity());
    struct Case {
        double x, y;
    };
    for (const Case c : {Case{200, 300}, Case{100, 140}, Case{100, 440}}) {
        SCOPED_TRACE(c.x + c.y);
        app->host->injectTouchDown(0, c.x, c.y);
        app->frames(15);
        EXPECT_DOUBLE_EQ(y(bunnyEntity()), startY);
        EXPECT_EQ(bullets(), 0);
        app->host->injectTouchUp(0);
        app->frames(2);
    }
}

TEST_F(PlayerTest, NumberKeysPickTheOwnedGunsInTableOrder) {
    play({1, 0, 0, 1, 0});
    EXPECT_EQ(bunny().gunsLoop(), (std::vector<std::string>{"pistol", "cannon"}));
    app->host->injectKeyDown('2');
    app->frames(2);
    app->host->injectKeyUp('2');
    app->frames(1);
    EXPECT_EQ(bunny().gun(), "cannon");
    app->host->injectKeyDown('3');
    app->frames(2);
    app->host->injectKeyUp('3');
    app->frames(1);
    EXPECT_EQ(bunny().gun(), "cannon");
    app->host->injectKeyDown('1');
    app->frames(2);
    app->host->injectKeyUp('1');
    app->frames(1);
    EXPECT_EQ(bunny().gun(), "pistol");
}

TEST_F(PlayerTest, TheHeavyGunsPushTheBunnyBackAndItWalksBack) {
    struct Case {
        const char* gun;
        std::vector<int32_t> guns;
        int pushTicks;
        double push;  // px at 30 frames per second
    };
    // The first rows: shotgun 6 frames at 250 px/s, cannon 10 frames at 300 px/s.
    const Case cases[] = {{"shotgun", {1, 0, 1, 0, 0}, 7, 58.333333}, {"cannon", {1, 0, 0, 1, 0}, 11, 110}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gun);
        play(c.guns);
        ASSERT_TRUE(bunny().switchGunHandler(c.gun));
        app->frames(2);
        ASSERT_EQ(bunny().gun(), c.gun);
        const double startX = x(bunnyEntity());
        app->host->injectTouchDown(1, 600, 300);
        ASSERT_GE(framesUntil([] { return bunny().getState() == "recoil"; }, 5), 0);
        app->host->injectTouchUp(1);
        EXPECT_EQ(framesUntil([] { return bunny().getState() == "recoilReturn"; }), c.pushTicks);
        if (startX - c.push >= 0) {
            EXPECT_NEAR(x(bunnyEntity()), startX - c.push, 1e-6);
        } else {
            // Pushed past the left edge, it comes back from wholly beyond it.
            EXPECT_LT(x(bunnyEntity()), 0);
        }
        EXPECT_GT(framesUntil([] { return bunny().getState() == "idle"; }), 0);
        EXPECT_DOUBLE_EQ(x(bunnyEntity()), startX);
    }
}

TEST_F(PlayerTest, AFreezeHidesTheGunAndEndsWithThePistol) {
    play({1, 1, 0, 0, 0});
    ASSERT_TRUE(bunny().switchGunHandler("uzi"));
    app->frames(2);
    ASSERT_EQ(bunny().gun(), "uzi");
    bunny().changeState("frozen");
    EXPECT_EQ(bunny().gun(), "none");
    EXPECT_FALSE(bunny().switchGunHandler("pistol"));
    for (const auto& [name, button] : *HudGunButton::entities)
        EXPECT_EQ(scriptOf<HudGunButton>(button)->state(), "idle") << name;
    app->frames(60);
    // A second bolt restarts the three seconds.
    bunny().changeState("frozen");
    EXPECT_EQ(framesUntil([] { return bunny().getState() != "frozen"; }, 200), 91);
    EXPECT_EQ(bunny().gun(), "pistol");
    EXPECT_EQ(scriptOf<HudGunButton>(HudGunButton::entities->at("pistol"))->state(), "selected");
}

}  // namespace
}  // namespace day_test
