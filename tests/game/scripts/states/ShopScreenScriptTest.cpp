// The shop screen and its keeper in the game's shop scene: the grants of the won days, the
// presentation of the newest item, what the keeper says and what the shop leaves unsaved.
#include "game/scripts/states/ShopScreenScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../ShopFixture.h"
#include "brenvale/components/Animation.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/systems/SoundSystem.h"
#include "game/scripts/ShopOwner.h"

namespace {

using brenvale::BrenApp;
using brenvale::components::Animation;
using brenvale::components::SpriteRenderer;
using brenvale::systems::SoundSystem;
using game::PlayerRecord;
using game::components::ui::Clickable;
using game::scripts::ShopOwner;
using game::scripts::states::ShopScreenScript;
using game_test::GameApp;
using game_test::ShopTest;

// Reads one kind of item for the indices 0 to count - 1 through a pointer to the PlayerRecord
// getter, so gardens, guns and partners share one helper. The record is taken from the config on
// each call and so shows the current levels.
std::vector<int32_t> levels(int32_t (PlayerRecord::*get)(size_t) const, size_t count) {
    const PlayerRecord p(BrenApp::config->playerStats());
    std::vector<int32_t> out;
    for (size_t i = 0; i < count; ++i) out.push_back((p.*get)(i));
    return out;
}

// Searches only the log entries from index since onwards. Take the log's size before the action
// under test and pass it here, or a sound from an earlier scene would count. The index must not
// exceed the log's present size.
bool played(const std::string& key, size_t since) {
    const auto& log = SoundSystem::playLog().entries();
    return std::any_of(log.begin() + since, log.end(), [&key](const auto& e) { return e.key == key; });
}

// Adds readers for what the shop shows. The keeper and the purchase buttons are reached through
// the live scene, so openShop must have run before keeper() or purchaseStates() is called.
class ShopScreenScriptTest : public ShopTest {
protected:
    static std::string label(const std::string& id) {
        return GameApp::byId(id)->get<Animation>()->animatorState->label;
    }
    static std::shared_ptr<ShopOwner> keeper() { return scriptOf<ShopOwner>("shop_owner"); }
    static std::vector<std::string> purchaseStates() {
        std::vector<std::string> out;
        // The screen's object map holds other things too, so the "but_" prefix picks out the
        // purchase buttons.
        for (const auto& [id, e] : ShopScreenScript::instance->objects())
            if (id.starts_with("but_")) out.push_back(e->get<Clickable>()->state);
        return out;
    }
};

// Each row gives the levels expected after curDay won days, and the unlock of the last of them.
// With curDay 2, for example, the grants of days 0 and 1 put garden 1 and gun 1 at level 1, and
// day 1 names "uzi". The row for 0 is the reset record itself, which already holds garden 2 at
// level 2 and gun 0 at level 1.
TEST_F(ShopScreenScriptTest, TheWonDaysGrantTheirItemsAndTheLastOneNamesTheUnlock) {
    struct Case {
        int32_t curDay;
        const char* unlock;
        std::vector<int32_t> gardens, guns;
        int32_t walls;
    };
    const Case cases[] = {
        {0, "", {0, 0, 2, 0, 0}, {1, 0, 0, 0, 0}, 0},
        {1, "x2", {0, 1, 2, 0, 0}, {1, 0, 0, 0, 0}, 0},
        {2, "uzi", {0, 1, 2, 0, 0}, {1, 1, 0, 0, 0}, 0},
        {4, "", {0, 1, 2, 0, 0}, {1, 1, 0, 0, 0}, 1},  // day 3 unlocks nothing; the earlier grants stand
        {6, "sonic", {0, 1, 2, 1, 0}, {1, 1, 0, 0, 0}, 1},
        {7, "shotgun", {0, 1, 2, 1, 0}, {1, 1, 1, 0, 0}, 1},
        {12, "x5", {1, 1, 2, 1, 1}, {1, 1, 1, 1, 0}, 1},
        {21, "", {1, 1, 2, 1, 1}, {1, 1, 1, 1, 1}, 1},
        {30, "", {1, 1, 2, 1, 1}, {1, 1, 1, 1, 1}, 1},  // past the last day: every day's grant, once
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.curDay);
        // Without a reset, each row would inherit the grants of the row before, and a grant
        // missing from a later row would go unnoticed.
        BrenApp::config->resetGameStatsSaves();
        player().setCurDay(c.curDay);
        ShopScreenScript::updateUnlocks();
        ShopScreenScript::updateUnlocks();  // every visit grants again, to the same effect
        EXPECT_EQ(ShopScreenScript::unlock, c.unlock);
        EXPECT_EQ(levels(&PlayerRecord::garden, 5), c.gardens);
        EXPECT_EQ(levels(&PlayerRecord::gun, 5), c.guns);
        EXPECT_EQ(player().walls(), c.walls);
        // The row for day 6 names "sonic", yet partner levels must still be 0 there: the shop
        // announces a partner but does not give it.
        EXPECT_EQ(levels(&PlayerRecord::partner, 4), std::vector<int32_t>(4, 0)) << "the days grant partners";
    }
}

// By day 12 the grants alone would give level 1 to garden 1, gun 3 and the walls, as the table
// above shows. The higher levels 5, 4 and 6 must survive, so a grant may raise a level but not
// overwrite it.
TEST_F(ShopScreenScriptTest, AGrantNeverLowersALevelAlreadyBought) {
    PlayerRecord p = player();
    p.setCurDay(12);
    p.setGarden(1, 5);
    p.setGun(3, 4);
    p.setWalls(6);
    ShopScreenScript::updateUnlocks();
    EXPECT_EQ(p.garden(1), 5);
    EXPECT_EQ(p.gun(3), 4);
    EXPECT_EQ(p.walls(), 6);
}

// The level is granted at once, but its icon stays locked and the buttons stay off until the
// presentation ends. Data and display therefore disagree on purpose for the first part of the
// visit.
TEST_F(ShopScreenScriptTest, TheFirstVisitPresentsTheSecondPlotWithEveryPurchaseButtonOff) {
    PlayerRecord p = player();
    p.setCurDay(1);
    p.setCoins(100);
    // Remembered before the shop opens, so that only sounds of this visit are searched for "gem".
    const size_t sounds = SoundSystem::playLog().entries().size();
    openShop();
    // Looks the icon up afresh on each call; frame 0 is the locked picture and frame 1 the one for
    // level 1.
    const auto plotIcon = [] { return child("but_gardens1", "ico")->get<Animation>()->animatorState->frame; };
    EXPECT_EQ(keeper()->message(), "hi");
    EXPECT_EQ(label("dialog"), "hi");
    EXPECT_EQ(p.garden(1), 1) << "granted at once";
    EXPECT_EQ(plotIcon(), 0) << "drawn locked while presented";
    app->frames(40);  // 1.4 s of the presentation
    EXPECT_EQ(purchaseStates(), std::vector<std::string>(15, Clickable::kOff));
    EXPECT_FALSE(played("gem", sounds));

    // The presentation ends within these eight frames: the gem sounds, the icon changes and the
    // buttons come on.
    app->frames(8);
    EXPECT_TRUE(played("gem", sounds));
    EXPECT_EQ(plotIcon(), 1);
    EXPECT_EQ(clickState("but_gardens1"), Clickable::kOut);
    EXPECT_EQ(clickState("but_guns0"), Clickable::kOut);
    app->frames(30);  // the pop-in
    EXPECT_DOUBLE_EQ(GameApp::byId("but_gardens1")->get<SpriteRenderer>()->alpha, 1);
    EXPECT_DOUBLE_EQ(GameApp::byId("but_gardens1")->get<brenvale::components::Transform>()->scale_x, 1);
}

// Day 3 has no unlock, so the buttons are on as soon as the shop is open, with no presentation to
// wait for, and the keeper's bubble stays invisible.
TEST_F(ShopScreenScriptTest, AVisitAfterADayThatUnlocksNothingPresentsNothing) {
    PlayerRecord p = player();
    p.setCurDay(4);
    p.setCoins(100);
    openShop();
    EXPECT_EQ(ShopScreenScript::unlock, "");
    EXPECT_EQ(clickState("but_gardens1"), Clickable::kOut);
    EXPECT_EQ(clickState("but_walls"), Clickable::kOut);
    EXPECT_EQ(keeper()->message(), "");
    EXPECT_EQ(GameApp::byId("dialog")->get<SpriteRenderer>()->alpha, 0);
}

TEST_F(ShopScreenScriptTest, ANewPartnerIsPresentedThoughTheShopGrantsNothing) {
    PlayerRecord p = player();
    p.setCurDay(6);
    p.setCoins(100);
    // Has to be set before the shop opens, because the grants leave partners at 0.
    p.setPartner(0, 1);  // given by the start of the day that brought the hedgehog
    openShop();
    EXPECT_EQ(keeper()->message(), "stuff");
    EXPECT_EQ(child("but_partner0", "ico")->get<Animation>()->animatorState->label, "locked");
    app->frames(50);
    EXPECT_EQ(child("but_partner0", "ico")->get<Animation>()->animatorState->label, "sonic");
    EXPECT_EQ(clickState("but_partner0"), Clickable::kOut);
}

TEST_F(ShopScreenScriptTest, TheKeeperTalksTwoSecondsAndANewMessageStartsAgain) {
    // After four won days there is no unlock, so the keeper has no greeting of his own to disturb
    // the timing.
    player().setCurDay(4);
    openShop();
    ShopScreenScript::instance->ownerSays("guns");
    app->frames(30);
    ShopScreenScript::instance->ownerSays("walls");
    // By now 75 frames, or 2.5 s, have passed since the first message. Had the second not
    // restarted the two seconds, the keeper would already be idle.
    app->frames(45);  // 1.5 s into the second message: still talking
    EXPECT_EQ(keeper()->getState(), "dialog");
    EXPECT_EQ(label("dialog"), "walls");
    EXPECT_EQ(label("shop_owner"), "talk");
    EXPECT_DOUBLE_EQ(GameApp::byId("dialog")->get<SpriteRenderer>()->alpha, 1);
    app->frames(30);  // the bubble shrinks away and the keeper closes his mouth
    EXPECT_EQ(keeper()->getState(), "idle");
    EXPECT_DOUBLE_EQ(GameApp::byId("dialog")->get<SpriteRenderer>()->alpha, 0);
}

TEST_F(ShopScreenScriptTest, PurchasesStayInMemoryForTheDayAndTheSaveKeepsTheRecordBeforeThem) {
    PlayerRecord p = player();
    p.setCurDay(2);
    p.setCoins(100);
    // Saved before the visit, so the save holds gun 1 at level 0, garden 2 at level 2 and 100
    // coins.
    BrenApp::config->savePlayerStatsOnly();  // as a won day saves
    openShop();
    // Waits out the presentation of the "uzi", during which the purchase buttons are off and a
    // press would buy nothing.
    app->frames(50);
    press("but_guns1");
    press("but_gardens2");
    // The visit's grant raised gun 1 from 0 to 1 and the purchase made it 2; garden 2 went from
    // its starting 2 to 3.
    ASSERT_EQ(p.gun(1), 2);
    ASSERT_EQ(p.garden(2), 3);
    ASSERT_EQ(p.coins(), 100 - 10 - 20);

    // The day is played on the record in memory.
    app->app->changeState("level");
    app->app->loadSceneFile("level0");
    app->frames(2);
    EXPECT_EQ(p.gun(1), 2);
    EXPECT_EQ(p.garden(2), 3);
    EXPECT_EQ(p.coins(), 70);

    // A lost day reloads the save, which holds neither the grants nor the purchases of the visit.
    BrenApp::config->loadGameStats();
    // The same p now shows the reloaded values, so it is a view of the config's record and not a
    // snapshot.
    EXPECT_EQ(p.gun(1), 0);
    EXPECT_EQ(p.garden(2), 2);
    EXPECT_EQ(p.coins(), 100);
}

}  // namespace
