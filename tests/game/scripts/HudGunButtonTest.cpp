// The gun buttons: the row the day builds, selection by press, the ammunition counts.
#include <gtest/gtest.h>

#include "DayFixture.h"
#include "brenvale/components/DynamicText.h"
#include "game/components/ui/Clickable.h"
#include "game/scripts/HudGunButton.h"
#include "game/scripts/Weapon.h"

namespace day_test {
namespace {

using game::scripts::HudGunButton;

class HudGunButtonTest : public DayTest {
protected:
    static void play(const std::vector<int32_t>& guns, const std::vector<int32_t>& partners = {0, 0, 0, 0}) {
        startDay([&](PlayerRecord& r) {
            r.setCurDay(1);
            for (size_t i = 0; i < guns.size(); ++i) r.setGun(i, guns[i]);
            for (size_t i = 0; i < partners.size(); ++i) r.setPartner(i, partners[i]);
        });
    }
    static EntityPtr button(const std::string& gun) { return HudGunButton::entities->at(gun); }
    static std::shared_ptr<HudGunButton> script(const std::string& gun) {
        return scriptOf<HudGunButton>(button(gun));
    }
    static void press(const std::string& gun) { app->tap(x(button(gun)), y(button(gun))); }
    static std::string clickState(const std::string& gun) {
        return button(gun)->get<game::components::ui::Clickable>()->state;
    }
    static std::string text(const std::string& gun) {
        return HudGunButton::bullets->at(gun)->get<brenvale::components::DynamicText>()->text();
    }
};

TEST_F(HudGunButtonTest, TheRowStandsFromTheRightStrongestFirstWithCountsBesideAllButThePistol) {
    struct Case {
        std::vector<int32_t> guns;
        std::vector<std::pair<std::string, double>> xs;
    };
    const Case cases[] = {
        {{1, 0, 0, 0, 0}, {{"pistol", 764}}},
        {{1, 1, 0, 0, 0}, {{"uzi", 764}, {"pistol", 704}}},
        {{1, 1, 1, 1, 1}, {{"bfg", 764}, {"cannon", 704}, {"shotgun", 644}, {"uzi", 584}, {"pistol", 524}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xs.size());
        play(c.guns);
        ASSERT_TRUE(HudGunButton::entities);
        EXPECT_EQ(HudGunButton::entities->size(), c.xs.size());
        for (const auto& [gun, at] : c.xs) {
            EXPECT_DOUBLE_EQ(x(button(gun)), at) << gun;
            // Parked below the screen until the day drops the row in.
            EXPECT_DOUBLE_EQ(y(button(gun)), 35 + 999) << gun;
            EXPECT_EQ(HudGunButton::bullets->contains(gun), gun != "pistol") << gun;
        }
        if (HudGunButton::bullets->contains("uzi")) {
            EXPECT_DOUBLE_EQ(x(HudGunButton::bullets->at("uzi")), x(button("uzi")) + 28);
            EXPECT_DOUBLE_EQ(y(HudGunButton::bullets->at("uzi")), 35 + 999 + 18);
            EXPECT_EQ(text("uzi"), "40");
            // The count ends where it stands, on the button's corner, so the rightmost stays on the stage.
            const auto& drawn = *HudGunButton::bullets->at("uzi")
                                     ->get<brenvale::components::DynamicText>()
                                     ->textHandler->renderData;
            EXPECT_LE(x(HudGunButton::bullets->at("uzi")) + drawn.offset.x + drawn.rect.width, 800);
        }
        EXPECT_EQ(script("pistol")->state(), "selected");
    }
}

TEST_F(HudGunButtonTest, APressSelectsTheGunAndTheCountsFollowItsShots) {
    play({1, 1, 0, 0, 0});
    playUntilIdle();
    BrenApp::instance->collectEntity(LevelStateScript::pWaveCommander);
    // Pressing the selected gun's button does nothing at all.
    press("pistol");
    EXPECT_EQ(clickState("pistol"), "out");
    press("uzi");
    app->frames(2);
    EXPECT_EQ(PlayerBunny::instance->gun(), "uzi");
    EXPECT_EQ(script("uzi")->state(), "selected");
    EXPECT_EQ(script("pistol")->state(), "idle");
    EXPECT_EQ(clickState("uzi"), "out");
    // The main touch, since the last press (on the button) keeps every other touch from counting.
    app->host->injectTouchDown(0, 600, 300);
    app->frames(9);
    app->host->injectTouchUp(0);
    EXPECT_EQ(text("uzi"), std::to_string(status().ammo(1)));
    EXPECT_LT(status().ammo(1), 40);
}

TEST_F(HudGunButtonTest, AButtonPressedWhileTheChangeWaitsTakesPressesAgainWhenItIsCancelled) {
    play({1, 1, 0, 0, 0});
    playUntilIdle();
    BrenApp::instance->collectEntity(LevelStateScript::pWaveCommander);
    // The pistol busy reloading: the uzi's press waits for it.
    app->host->injectTouchDown(0, 600, 300);
    ASSERT_GE(framesUntil([] {
                  return scriptOf<game::scripts::Weapon>(PlayerBunny::instance->gunEntities().at("pistol"))
                             ->getState() == "reload";
              }),
              0);
    app->host->injectTouchUp(0);
    press("uzi");
    EXPECT_EQ(clickState("uzi"), "transition");
    EXPECT_EQ(PlayerBunny::instance->gun(), "pistol");
    // Key 1 asks for the gun in hand: the request is cancelled, and no button stays dead.
    app->host->injectKeyDown('1');
    app->frames(2);
    app->host->injectKeyUp('1');
    ASSERT_GE(framesUntil([] { return clickState("uzi") == "out"; }, 60), 0);
    EXPECT_EQ(PlayerBunny::instance->gun(), "pistol");
    press("uzi");
    EXPECT_GE(framesUntil([] { return PlayerBunny::instance->gun() == "uzi"; }, 60), 0);
}

}  // namespace
}  // namespace day_test
