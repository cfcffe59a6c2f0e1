// The end of a day: the harvest with its coins and trophy, the next button's save and
// advertisement, the replay and exit back to the last save, and the loss.
#include <gtest/gtest.h>

#include <map>

#include "../FieldFixture.h"
#include "brenvale/components/DynamicText.h"
#include "brenvale/systems/AnimationSystem.h"
#include "game/App.h"

namespace day_test {
namespace {

class DayEnd : public FieldTest {
protected:
    static long adRequests() { return game::App::current().ads().interstitialRequests(); }

    // The saved player record, as the next reload would bring it back.
    static PlayerRecord saved() {
        BrenApp::config->loadGameStats();
        return player();
    }

    // The day in play with no attacker and no wave left, then won at once.
    static void win() {
        playUntilIdle();
        BrenApp::instance->collectEntity(LevelStateScript::pWaveCommander);
        for (const auto& e : BrenApp::engine->entities())
            if (const auto p = e->get<brenvale::components::Prefab>(); p && p->name.rfind("enemy_", 0) == 0)
                BrenApp::instance->collectEntity(e);
        app->frames(1);
        day().setState("win");
    }

    // Plays until the trophy and its buttons are in, noting where each harvested vegetable was last.
    static std::map<const platform::ecs::Entity*, double> harvest() {
        std::map<const platform::ecs::Entity*, double> lastY;
        framesUntil(
            [&] {
                for (const auto& e : withPrefab("garden_object")) lastY[e.get()] = y(e);
                return day().getState() == "showWinHUD";
            },
            1200);
        // The buttons pop in 1 to 1.7 s after the trophy.
        app->frames(60);
        return lastY;
    }

    // Frames until the screen change has led to the scene.
    static bool reached(const std::string& state, const std::string& scene) {
        return framesUntil([&] {
                   return BrenApp::instance->state() == state && BrenApp::config->curXMLfile == scene;
               }) >= 0;
    }

    static void press(const std::string& prefab) {
        const auto buttons = withPrefab(prefab);
        ASSERT_EQ(buttons.size(), 1u) << prefab;
        app->tap(x(buttons.front()), y(buttons.front()));
        app->frames(10);
    }
};

TEST_F(DayEnd, TheHarvestPaysEveryVegetableLeftByItsProfitAndAFlawlessDayEarnsTheBestTrophy) {
    struct Case {
        const char* what;
        std::vector<int32_t> gardens;
        int32_t lostPlot;   // carried off the field before the win; -1 none
        int32_t lyingPlot;  // out of its plot, lying in the field; -1 none
        int32_t coins;
        bool flawless;
    };
    const Case cases[] = {
        {"every vegetable, every plot", {2, 3, 4, 5, 6}, -1, -1, 10 + 20 + 60 + 100 + 150, true},
        {"one of two lost", {2, 2, 0, 0, 0}, 0, -1, 10, false},
        {"one lying in the field", {0, 0, 0, 0, 3}, -1, 4, 20, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startField([&](PlayerRecord& r) {
            r.setCurDay(1);
            r.setCoins(5);
            for (size_t i = 0; i < 5; ++i) r.setGarden(i, c.gardens[i]);
        });
        BrenApp::config->savePlayerStatsOnly();
        if (c.lostPlot >= 0) {
            status().setGarden(static_cast<size_t>(c.lostPlot), 0);
            status().setGardenObjects(static_cast<size_t>(c.lostPlot), 0);
        }
        EntityPtr lying;
        if (c.lyingPlot >= 0) {
            status().setGarden(static_cast<size_t>(c.lyingPlot), 0);
            lying = lyingVegetable(500, 300, c.lyingPlot);
            brenvale::systems::AnimationSystem::playAnim(*lying->get<brenvale::components::Animation>(),
                                                         "cabbage", false);
        }
        win();
        EXPECT_EQ(count("kids_yeah"), 1u);
        EXPECT_EQ(withPrefab("ui_winText").size(), 1u);
        EXPECT_EQ(PlayerBunny::instance->getState(), "win");
        const auto lastY = harvest();

        EXPECT_EQ(player().coins(), 5 + c.coins);
        EXPECT_EQ(day().flawless(), c.flawless);
        const auto trophies = withPrefab("ui_trophee");
        ASSERT_EQ(trophies.size(), 1u);
        EXPECT_EQ(label(trophies.front()), c.flawless ? "best" : "good");
        EXPECT_EQ(withPrefab("ui_shining").size(), c.flawless ? 1u : 0u);
        EXPECT_EQ(count("success1"), c.flawless ? 1u : 0u);
        EXPECT_TRUE(withPrefab("garden_object").empty());
        // Every plot harvested shows empty; a vegetable lifted from the bottom plot lands above 450.
        for (size_t i = 0; i < 5; ++i) EXPECT_LE(status().garden(i), 0) << i;
        for (const auto& [e, lastSeenY] : lastY) EXPECT_LE(lastSeenY, 450 + 1e-6);
        const auto& coinText =
            *game_test::GameApp::byId("end_coins")->get<brenvale::components::DynamicText>();
        EXPECT_EQ(coinText.text(), std::to_string(5 + c.coins));
        for (const char* button : {"butReplay", "butNext", "butMore"})
            EXPECT_EQ(withPrefab(button).size(), 1u) << button;
        // Nothing is saved until the next button.
        EXPECT_EQ(saved().coins(), 5);
    }
}

TEST_F(DayEnd, NextSavesTheNextDayAsksForOneAdvertisementAndOpensTheShop) {
    startField([](PlayerRecord& r) { r.setCurDay(4); });
    const long ads = adRequests();
    win();
    harvest();
    const int32_t coins = player().coins();
    EXPECT_GT(coins, 0);
    press("butNext");
    EXPECT_EQ(adRequests(), ads + 1);
    ASSERT_TRUE(reached("menu", "shop_menu"));
    EXPECT_EQ(player().curDay(), 5);
    EXPECT_EQ(saved().curDay(), 5);
    EXPECT_EQ(saved().coins(), coins);
}

TEST_F(DayEnd, TheDayIsLeftOnceWhateverIsPressedDuringItsEnd) {
    startField([](PlayerRecord& r) { r.setCurDay(4); });
    const long ads = adRequests();
    win();
    harvest();
    day().winButCallbackHandler(nullptr);
    const int32_t coins = player().coins();
    // Presses that reach the day after the first: a second next, a replay.
    player().setCoins(coins + 1000);
    day().winButCallbackHandler(nullptr);
    day().loseButCallbackHandler(nullptr);
    EXPECT_EQ(adRequests(), ads + 1);
    ASSERT_TRUE(reached("menu", "shop_menu"));
    EXPECT_EQ(saved().curDay(), 5);
    EXPECT_EQ(saved().coins(), coins);
}

TEST_F(DayEnd, AWinOnTheLastDayBeforeTheBossSavesTheBossDay) {
    startField([](PlayerRecord& r) { r.setCurDay(20); });
    win();
    harvest();
    day().winButCallbackHandler(nullptr);
    ASSERT_TRUE(reached("menu", "shop_menu"));
    EXPECT_EQ(saved().curDay(), 21);
}

TEST_F(DayEnd, AWinOnTheBossDayKeepsTheLastSaveAndLeadsToTheOutro) {
    startField([](PlayerRecord& r) {
        r.setCurDay(21);
        r.setCoins(40);
    });
    // The boss day as the last save left it.
    BrenApp::config->savePlayerStatsOnly();
    const long ads = adRequests();
    win();
    harvest();
    EXPECT_GT(player().coins(), 40);
    day().winButCallbackHandler(nullptr);
    EXPECT_EQ(adRequests(), ads + 1);
    EXPECT_EQ(player().coins(), 40);
    ASSERT_TRUE(reached("menu", "outro_menu"));
    EXPECT_EQ(saved().curDay(), 21);
    EXPECT_EQ(saved().coins(), 40);
}

TEST_F(DayEnd, ReplayAndExitThrowTheDayAwayAndPlayTheFirstDayAgainOrOpenTheShop) {
    struct Case {
        const char* what;
        int32_t curDay;
        bool won;  // the win's replay; else the exit of the paused day
        const char* state;
        const char* scene;
    };
    const Case cases[] = {
        {"replay of a won first day", 0, true, "level", "level0"},
        {"replay of a won later day", 2, true, "menu", "shop_menu"},
        {"exit on the first day", 0, false, "level", "level0"},
        {"exit on a later day", 2, false, "menu", "shop_menu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startField([&](PlayerRecord& r) {
            r.setCurDay(c.curDay);
            r.setCoins(7);
        });
        BrenApp::config->savePlayerStatsOnly();
        // Bought in the shop since the save.
        player().setWalls(3);
        const long ads = adRequests();
        if (c.won) {
            win();
            harvest();
            press("butReplay");
        } else {
            playUntilIdle();
            const auto& items = day().hudItems();
            if (!items.contains("butPause") || !items.contains("butExit"))
                GTEST_SKIP() << "this build has no pause or exit button prefab";
            app->tap(x(items.at("butPause").entity), y(items.at("butPause").entity));
            ASSERT_GE(framesUntil([] { return day().getState() == "paused"; }), 0);
            const EntityPtr exit = items.at("butExit").entity;
            app->tap(x(exit), y(exit));
            app->frames(10);
        }
        EXPECT_EQ(adRequests(), ads);
        EXPECT_EQ(player().coins(), 7);
        EXPECT_EQ(player().walls(), 0);
        EXPECT_EQ(player().curDay(), c.curDay);
        ASSERT_TRUE(reached(c.state, c.scene));
        EXPECT_EQ(saved().curDay(), c.curDay);
        EXPECT_EQ(saved().coins(), 7);
    }
}

TEST_F(DayEnd, TheLastVegetableCarriedOffLosesTheDayAndItsReplayLeadsBackToTheShop) {
    startField([](PlayerRecord& r) { r.setCurDay(3); });
    BrenApp::config->savePlayerStatsOnly();
    playUntilIdle();
    const EntityPtr commander = LevelStateScript::pWaveCommander;
    LevelStateScript::gardenObjectStolen(2);
    EXPECT_EQ(day().getState(), "lose");
    EXPECT_EQ(withPrefab("ui_defeat").size(), 1u);
    EXPECT_EQ(PlayerBunny::instance->getState(), "lose");
    app->frames(1);
    EXPECT_FALSE(inEngine(commander));
    // The row and the pause button leave; the replay button comes 2 s later: the sixtieth step
    // of 1/30 s takes the countdown below zero.
    EXPECT_EQ(1 + framesUntil([] { return day().getState() == "showLoseHUD"; }), 60);
    EXPECT_LT(y(day().buttonRow().front()), 0);
    app->frames(20);
    EXPECT_EQ(withPrefab("butReplay").size(), 1u);
    EXPECT_EQ(withPrefab("butMore").size(), 1u);
    press("butReplay");
    ASSERT_TRUE(reached("menu", "shop_menu"));
    EXPECT_EQ(player().curDay(), 3);
    EXPECT_EQ(saved().curDay(), 3);
}

}  // namespace
}  // namespace day_test
