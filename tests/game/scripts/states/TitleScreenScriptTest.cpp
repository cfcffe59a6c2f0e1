// The title screen as a player meets it: the pop-in, Play, the credits and the progress reset.
#include "game/scripts/states/TitleScreenScript.h"

#include <gtest/gtest.h>

#include "../../GameAppFixture.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "brenvale/utils/GameConfig.h"
#include "game/PlayerRecord.h"
#include "game/systems/ui/ClickableSystem.h"
#include "platform/store/LocalStore.h"

namespace {

using brenvale::BrenApp;
using game_test::GameApp;

// Where the title's buttons sit.
constexpr double kPlay[] = {376, 327};
// Opens the reset dialog, whose buttons are parked off stage until then.
constexpr double kReset[] = {38, 462};
// Where the yes button rests after sliding in. Its x of 111 is also checked in the reset test, and
// a tap here before the slide ends would miss it.
constexpr double kResetYes[] = {111, 319};
constexpr double kCredits[] = {38, 38};

// One app serves the whole suite, so saves and the config carry over from test to test. SetUp
// reloads only the title scene, and a test that depends on saved progress must write it first.
class TitleScreenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { app = new GameApp(); }
    static void TearDownTestSuite() {
        delete app;
        app = nullptr;
    }
    void SetUp() override { showTitle(); }

    // The title afresh, its pop-in over.
    static void showTitle() {
        app->app->changeState("menu");
        app->app->loadSceneFile("title_menu");
        app->frames(60);
    }
    static void tap(const double (&at)[2]) { app->tap(at[0], at[1]); }
    // Opens the save file through a store of its own, so the result is what was written to disk
    // and not what the config holds in memory.
    static platform::reflect::RecordPtr stored(const std::string& store) {
        platform::store::LocalStore local(app->folder / "saves.db");
        return local.read(store)->entries;
    }
    // Sets the day and coins in memory and writes them out, leaving both in agreement. To make
    // them differ, change the record again afterwards.
    static void saveDay(int32_t day, int32_t coins) {
        game::PlayerRecord player(BrenApp::config->playerStats());
        player.setCurDay(day);
        player.setCoins(coins);
        BrenApp::config->saveGameStats();
    }
    // Counts entities by the asset they draw. Those without a sprite or a drawable are skipped
    // before the asset is read.
    static size_t onStage(const std::string& prefab) {
        size_t n = 0;
        for (const auto& e : BrenApp::engine->entities())
            if (const auto sprite = e->get<brenvale::components::SpriteRenderer>();
                sprite && sprite->drawable && sprite->drawable->asset == prefab)
                ++n;
        return n;
    }

    static inline GameApp* app = nullptr;
};

TEST_F(TitleScreenTest, TheTitleAndItsButtonsPopInWhileTheResetDialogWaitsOffStage) {
    // SetUp has already let the pop-in finish, so the scene is loaded again to catch its first
    // frame.
    app->app->changeState("menu");
    app->app->loadSceneFile("title_menu");
    app->frames(1);
    for (const char* id : {"title", "butPlay", "butReset", "butQuestion", "sound"})
        EXPECT_EQ(GameApp::byId(id)->get<brenvale::components::SpriteRenderer>()->alpha, 0) << id;
    for (const char* id : {"reset_progress", "reset_yes", "reset_no"})
        EXPECT_EQ(GameApp::byId(id)->get<brenvale::components::Transform>()->x, -999) << id;
    app->frames(60);  // the last pop-in starts at 1.2 s and has settled by 2.2 s
    for (const char* id : {"title", "butPlay", "butReset", "butQuestion", "sound"}) {
        SCOPED_TRACE(id);
        const auto e = GameApp::byId(id);
        EXPECT_NEAR(e->get<brenvale::components::SpriteRenderer>()->alpha, 1, 1e-9);
        EXPECT_NEAR(e->get<brenvale::components::Transform>()->scale_x, 1, 1e-3);
    }
}

// Play goes by the saved day. In the second row the save says 0 and memory says 4: the intro must
// follow, and the day in memory must be back at 0.
TEST_F(TitleScreenTest, PlayGoesToTheIntroBeforeTheFirstDayAndToTheShopAfterIt) {
    struct Case {
        const char* name;
        int32_t savedDay;
        int32_t dayInMemory;  // what a day left unsaved, which Play throws away
        const char* to;
    };
    const Case cases[] = {{"fresh", 0, 0, "intro_menu"},
                          {"unsaved progress", 0, 4, "intro_menu"},
                          {"saved progress", 3, 3, "shop_menu"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        saveDay(c.savedDay, 0);
        // Changes the day in memory only, after saveDay has made both equal.
        game::PlayerRecord(BrenApp::config->playerStats()).setCurDay(c.dayInMemory);
        // The previous row's Play has left the title, so each row needs it loaded again.
        showTitle();
        tap(kPlay);
        app->frames(7);  // the press takes 9 frames from the touch
        // Clicks are switched off while the press plays out, so a second tap cannot interfere with
        // the scene change.
        EXPECT_FALSE(BrenApp::engine->getSystem<game::systems::ui::ClickableSystem>()->bActive);
        app->frames(20);
        EXPECT_EQ(app->app->state(), "menu");
        EXPECT_EQ(BrenApp::config->curXMLfile, c.to);
        EXPECT_EQ(game::PlayerRecord(BrenApp::config->playerStats()).curDay(), c.savedDay);
    }
}

TEST_F(TitleScreenTest, TheResetDialogWipesBothSavesAndShowsTheTitleAfresh) {
    saveDay(5, 99);
    // Raises the achievement's curValue to 1, which gives the second store something to lose.
    BrenApp::config->getAchievement("buyer");
    BrenApp::config->saveAchievements();
    auto achievements = [] {
        double sum = 0;
        // The named pointer keeps the record alive during the loop; dereferencing the returned
        // temporary in the loop header could leave the loop with a destroyed record.
        const auto store = stored("a3126");
        for (const auto& [entry, records] : *store)
            for (const auto& a : records.list()) sum += a.record().get("curValue").toNumber();
        return sum;
    };
    // Both stores must hold progress on disk first, or the zeros after the reset would prove
    // nothing.
    ASSERT_EQ(stored("ts")->get("pstats").record().get("curDay").asInt(), 5);
    ASSERT_EQ(achievements(), 1);
    showTitle();
    tap(kReset);
    // Nine frames of press and nine of slide make 18 at 30 frames a second, so 20 are enough.
    app->frames(20);  // the press, then the 0.3 s slide
    EXPECT_NEAR(GameApp::byId("reset_yes")->get<brenvale::components::Transform>()->x, 111, 1e-6);
    tap(kResetYes);
    app->frames(40);
    const auto player = stored("ts")->get("pstats").record();
    EXPECT_EQ(player.get("curDay").asInt(), 0);
    EXPECT_EQ(player.get("coins").asInt(), 0);
    EXPECT_EQ(achievements(), 0);
    // The level ratings in memory are reset as well, and the first level returns to 0, the open
    // state, not to -1.
    EXPECT_EQ(BrenApp::config->levelsStats().at(1).record().get("rating").asInt(), 0);
    EXPECT_EQ(BrenApp::config->curXMLfile, "title_menu");
    EXPECT_EQ(GameApp::byId("reset_yes")->get<brenvale::components::Transform>()->x, -999);
}

TEST_F(TitleScreenTest, TheCreditsShowOnceAtATimeForFourSeconds) {
    tap(kCredits);
    app->frames(10);
    EXPECT_EQ(onStage("ui_credits"), 1u);
    // A second press while the credits are up must not add another copy.
    app->tap(kCredits[0], kCredits[1]);
    app->frames(10);
    EXPECT_EQ(onStage("ui_credits"), 1u);
    // Counting the frames run here, 125 have passed since the first tap but only 115, under 4 s,
    // since the second. Credits restarted by the second tap would therefore still be on stage.
    app->frames(105);  // 4 s after the first press
    EXPECT_EQ(onStage("ui_credits"), 0u);
    // Once the credits have gone, the button must work again.
    tap(kCredits);
    app->frames(10);
    EXPECT_EQ(onStage("ui_credits"), 1u);
}

}  // namespace
