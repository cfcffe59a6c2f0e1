// The day's set-up from the player record, its statics, its presentation and its pause.
#include <gtest/gtest.h>

#include "../DayFixture.h"
#include "brenvale/components/Animation.h"
#include "brenvale/components/DynamicText.h"
#include "brenvale/components/EditorProperties.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Viewport.h"
#include "brenvale/objects/AnimControllerState.h"
#include "brenvale/systems/BehaviourSystem.h"
#include "brenvale/systems/RigidBodySystem.h"
#include "game/scripts/WaveCommander.h"

namespace day_test {
namespace {

using brenvale::components::Animation;
using brenvale::components::SpriteRenderer;

// The label of the animation being shown, which is how a plot or the background tells its look.
// The entity must have an Animation, as the pointer is not checked.
std::string label(const EntityPtr& e) {
    return e->get<Animation>()->animatorState->label;
}

// Finding the prefix at position 0 with rfind is a starts-with test. Entities without
// EditorProperties are passed over.
std::vector<std::string> idsStartingWith(const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& e : BrenApp::engine->entities())
        if (const auto p = e->get<brenvale::components::EditorProperties>(); p && p->id.rfind(prefix, 0) == 0)
            out.push_back(p->id);
    return out;
}

using LevelSetupTest = DayTest;

TEST_F(LevelSetupTest, TheFieldFollowsThePlayerRecord) {
    struct Case {
        const char* what;
        std::vector<int32_t> gardens;
        int32_t walls;
        int32_t curDay;
        std::vector<int32_t> status;
        std::vector<std::string> labels;
        int32_t planted;
    };
    // A plot's record of 0 means not owned and shows "none", 1 is owned but empty and shows
    // "ready", and from 2 on it names a vegetable. Only the last kind gives status 1 and counts as
    // planted; the first two both give -1. In the second case 3, 2 and 6 are planted, which makes
    // three.
    const Case cases[] = {
        {"a new record",
         {0, 0, 2, 0, 0},
         0,
         0,
         {-1, -1, 1, -1, -1},
         {"none", "none", "carrot", "none", "none"},
         1},
        {"a bought, empty plot and two vegetables",
         {1, 3, 2, 0, 6},
         1,
         7,
         {-1, 1, 1, -1, 1},
         {"ready", "cabbage", "carrot", "none", "berry"},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startDay([&](PlayerRecord& r) {
            for (size_t i = 0; i < c.gardens.size(); ++i) r.setGarden(i, c.gardens[i]);
            r.setWalls(c.walls);
            r.setCurDay(c.curDay);
        });
        // Both status arrays start out equal and part only once a vegetable is taken. Every plot
        // has its entity, even one that is not owned.
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(status().garden(i), c.status[i]) << i;
            EXPECT_EQ(status().gardenObjects(i), c.status[i]) << i;
            ASSERT_TRUE(LevelStateScript::gardens()[i]) << i;
            EXPECT_EQ(label(LevelStateScript::gardens()[i]), c.labels[i]) << i;
        }
        EXPECT_EQ(day().gardens_amount(), c.planted);
        // The ids are read one frame after the set-up, when the wall and the commanders that are
        // not wanted have left the engine.
        app->frames(1);
        // The wall stays only when it is owned; only today's commander stays, invisible.
        EXPECT_EQ(idsStartingWith("walls").size(), c.walls > 0 ? 1u : 0u);
        // Comparing the whole list also rules out a second commander left over from another day.
        EXPECT_EQ(idsStartingWith("waves"), std::vector<std::string>{"waves" + std::to_string(c.curDay)});
        ASSERT_TRUE(LevelStateScript::pWaveCommander);
        EXPECT_EQ(LevelStateScript::pWaveCommander->get<SpriteRenderer>()->alpha, 0);
        // The player waits off the stage for its walk-in.
        EXPECT_DOUBLE_EQ(x(LevelStateScript::pPlayer), -100);
    }
    // The camera prefab's instance draws the field in depth order, nearer attackers over farther.
    EXPECT_EQ(game_test::GameApp::byId("camera")->get<brenvale::components::Viewport>()->renderMethod->type,
              "Y_sort");
}

TEST_F(LevelSetupTest, TheBannerAndTheBackgroundShowTheDayAndItsTimeOfDay) {
    struct Case {
        int32_t curDay;
        const char* banner;
        const char* background;
    };
    // Three values of curDay make one day on the banner. 7 gives 7 / 3 = 2, shown as DAY 3, and
    // the remainder 1 is dusk; 20 gives DAY 7 with remainder 2, midnight. 21 breaks the pattern:
    // its remainder 0 would be dawn, but the boss day has its own banner and stays at midnight.
    const Case cases[] = {{0, "DAY 1 / 7\ndawn", "dawn"},
                          {7, "DAY 3 / 7\ndusk", "dusk"},
                          {20, "DAY 7 / 7\nmidnight", "midnight"},
                          {21, "BOSS!", "midnight"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.curDay);
        startDay([&](PlayerRecord& r) { r.setCurDay(c.curDay); });
        EXPECT_EQ(label(game_test::GameApp::byId("background")), c.background);
        const auto& items = day().hudItems();
        ASSERT_TRUE(items.contains("level_num"));
        EXPECT_EQ(items.at("level_num").entity->get<brenvale::components::DynamicText>()->text(), c.banner);
        EXPECT_EQ(day().getState(), "begin");
    }
}

TEST_F(LevelSetupTest, EveryPartnerWhoseDayHasComeIsOwnedAndTodaysStartIsTheUnlock) {
    struct Case {
        int32_t curDay;
        std::vector<int32_t> before;
        const char* unlock;
        std::vector<int32_t> after;
    };
    // A partner's 0 becomes 1 once its day has come, and a higher value is kept, as the 3 on day 6
    // and the 2 on day 16 show. Day 16 also fills in partners whose days were jumped over, while
    // unlock() names only the one that starts on that very day.
    const Case cases[] = {{1, {0, 0, 0, 0}, "", {0, 0, 0, 0}},
                          {5, {0, 0, 0, 0}, "sonic", {1, 0, 0, 0}},
                          {6, {3, 0, 0, 0}, "orc", {3, 0, 0, 0}},
                          {16, {0, 2, 0, 0}, "wifu", {1, 2, 1, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.curDay);
        startDay([&](PlayerRecord& r) {
            r.setCurDay(c.curDay);
            for (size_t i = 0; i < 4; ++i) r.setPartner(i, c.before[i]);
        });
        EXPECT_EQ(LevelStateScript::unlock(), c.unlock);
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(player().partner(i), c.after[i]) << i;
    }
}

TEST_F(LevelSetupTest, TheNearestPlantedPlotAndTheStolenVegetables) {
    startDay([](PlayerRecord& r) {
        for (size_t i = 0; i < 5; ++i) r.setGarden(i, i == 1 || i == 3 ? 2 : 0);
    });
    const auto& gardens = LevelStateScript::gardens();
    // Halfway between plots 1 and 3 the lower number wins; empty plots never count.
    platform::ecs::Entity probe;
    // The probe is a bare entity with nothing but a position. Its y is the mean of the two plots'
    // y, which makes the tie.
    auto at = std::make_shared<brenvale::components::Transform>();
    at->x = 128.6;
    at->y = (y(gardens[1]) + y(gardens[3])) / 2;
    probe.add(at);
    EXPECT_EQ(LevelStateScript::getNearestGarden(probe), gardens[1]);
    // The search goes by status().garden, and both 0 and -1 count as empty. Once neither plot is
    // left the result is null, so a caller has to check it.
    status().setGarden(1, 0);
    EXPECT_EQ(LevelStateScript::getNearestGarden(probe), gardens[3]);
    status().setGarden(3, -1);
    EXPECT_EQ(LevelStateScript::getNearestGarden(probe), nullptr);

    // The day is lost with the last vegetable carried off, and only while it is in play.
    playUntilIdle();
    // The plots were emptied in garden above, yet gardenObjects still holds 1 for both. The loss
    // is decided by gardenObjects: the first theft leaves the vegetable of plot 3, so play goes
    // on, and the second leaves none.
    LevelStateScript::gardenObjectStolen(1);
    EXPECT_EQ(status().gardenObjects(1), 0);
    EXPECT_EQ(day().getState(), "idle");
    LevelStateScript::gardenObjectStolen(3);
    EXPECT_EQ(day().getState(), "lose");
}

TEST_F(LevelSetupTest, ALostOrWonDayTakesNoLateReportAndNoDayTakesAny) {
    startDay([](PlayerRecord& r) { r.setCurDay(1); });
    // Not yet in play: the banner is showing.
    LevelStateScript::changeState("waitForWin");
    // The static changeState drops a report that comes while the day is not in play, so a
    // commander or an attacker cannot cut the banner short or overturn a result.
    EXPECT_EQ(day().getState(), "begin");
    playUntilIdle();
    LevelStateScript::changeState("lose");
    EXPECT_EQ(day().getState(), "lose");
    LevelStateScript::changeState("waitForWin");
    EXPECT_EQ(day().getState(), "lose");

    // Leaving the level clears the instance, and the static functions can still be called
    // afterwards. The call two lines down has no check of its own; it passes by not failing on the
    // missing day.
    app->app->changeState("menu");
    EXPECT_EQ(LevelStateScript::instance, nullptr);
    LevelStateScript::changeState("waitForWin");
    // Without a day the stolen vegetable is still counted, silently.
    status().setGardenObjects(2, 1);
    LevelStateScript::gardenObjectStolen(2);
    EXPECT_EQ(status().gardenObjects(2), 0);
}

// framesUntil gives the number of frames a state took to arrive, so each expectation measures one
// stage from the end of the stage before it. One second is 30 steps, and the bunny's walk ends on
// the step after them, the 31st.
TEST_F(LevelSetupTest, ADayWithoutUnlockDropsTheButtonsInOneSecondAfterItsBanner) {
    startDay([](PlayerRecord& r) { r.setCurDay(1); });
    // "begin" lasts 2 s, then the panel passes at once and the bunny walks in for 1 s.
    EXPECT_NEAR(framesUntil([] { return day().getState() == "waitForBunny"; }), 60, 1);
    EXPECT_EQ(framesUntil([] { return day().getState() == "presentHUD"; }), 31);
    ASSERT_FALSE(day().buttonRow().empty());
    EXPECT_EQ(framesUntil([] { return day().getState() == "idle"; }), 16);
    // The row must have come fully to rest by the time play begins, and the commander gets its
    // "spawn" with that same change to "idle".
    EXPECT_DOUBLE_EQ(y(day().buttonRow().front()), LevelStateScript::kRowY);
    EXPECT_EQ(
        LevelStateScript::pWaveCommander->get<brenvale::components::Behaviour>()->script_class()->getState(),
        "spawn");
}

TEST_F(LevelSetupTest, TheFirstDayShowsTheNewEnemyAndItsHintBeforeTheWaves) {
    startDay();
    // The panel follows the 2 s banner directly, so its time is the same 60 frames.
    ASSERT_NEAR(framesUntil([] { return day().getState() == "presentUnlock"; }), 60, 1);
    const auto& items = day().hudItems();
    EXPECT_EQ(items.at("desc_label").entity->get<brenvale::components::DynamicText>()->text(), "NEW ENEMY");
    EXPECT_EQ(
        items.at("desc_desc").entity->get<brenvale::components::DynamicText>()->text().rfind("GOBLIN", 0),
        0u);
    // The panel waits for its button however long it takes.
    app->frames(90);
    EXPECT_EQ(day().getState(), "presentUnlock");
    // Nothing but this press moves the day on; the hint starts only after the panel is done.
    continueUnlock();
    EXPECT_GE(framesUntil([] { return day().getState() == "startTutorial"; }), 0);
    // The hint's two halves of four strokes each, about 4.2 s each.
    const int first = framesUntil([] { return day().getState() == "tutorial2"; });
    // 4.2 s at 30 frames a second is 126, with a little room for the frames on which the states
    // change.
    EXPECT_NEAR(first, 127, 2);
    EXPECT_GT(framesUntil([] { return day().getState() == "idle"; }), 120);
    // The hint's pointer is gone one frame after play begins, not in the same frame.
    app->frames(1);
    EXPECT_TRUE(withPrefab("ui_mouse").empty());
    // On the first day the commander never asks for the win check.
    EXPECT_EQ(
        LevelStateScript::pWaveCommander->get<brenvale::components::Behaviour>()->script_class()->getState(),
        "spawn");
}

TEST_F(LevelSetupTest, PauseResumesAndPausesAgainEveryTime) {
    startDay([](PlayerRecord& r) { r.setCurDay(1); });
    playUntilIdle();
    const auto& items = day().hudItems();
    ASSERT_TRUE(items.contains("butPause") && items.contains("butPlay"));
    // These are copies of the HUD items. They keep the shown and hidden heights against which the
    // button's place is checked in each round.
    const auto pause = items.at("butPause");
    const auto play = items.at("butPlay");
    auto press = [](const LevelStateScript::HudItem& item) { app->tap(x(item.entity), y(item.entity)); };
    // Going through "idle" twice shows that a resume leaves nothing behind that blocks the next
    // pause. "waitForWin" shows that the day returns to the state it was paused in and not simply
    // to "idle".
    for (const char* from : {"idle", "idle", "waitForWin"}) {
        SCOPED_TRACE(from);
        if (std::string(from) == "waitForWin") LevelStateScript::changeState("waitForWin");
        ASSERT_EQ(day().getState(), from);
        ASSERT_NEAR(y(pause.entity), pause.shownY, 1e-9);
        press(pause);
        // Physics and the player stop with the press itself, while the state becomes "paused" only
        // after the panel has slid in. Without this the field would go on moving behind the panel.
        EXPECT_EQ(day().pausedFrom(), from);
        EXPECT_FALSE(BrenApp::engine->getSystem<brenvale::systems::RigidBodySystem>()->bActive);
        EXPECT_FALSE(PlayerBunny::instance->bEnabled());
        app->frames(20);
        EXPECT_EQ(day().getState(), "paused");
        EXPECT_NEAR(y(pause.entity), pause.hiddenY, 1);
        press(play);
        app->frames(10);
        EXPECT_GE(framesUntil([&] { return day().getState() == from; }), 0);
        EXPECT_TRUE(BrenApp::engine->getSystem<brenvale::systems::RigidBodySystem>()->bActive);
        EXPECT_TRUE(PlayerBunny::instance->bEnabled());
        // The pause button needs this time to slide back to its shown height, which the next round
        // checks before it taps there.
        app->frames(20);
    }
    // In any other state the pause button does nothing.
    LevelStateScript::changeState("lose");
    // The handler is called directly, with a null entity, so the refusal is tested in the handler
    // itself and does not depend on where the button stands.
    day().butPause_downHandler(nullptr);
    EXPECT_EQ(day().getState(), "lose");
}

TEST_F(LevelSetupTest, TheWinCheckWaitsForTheLastAttacker) {
    startDay([](PlayerRecord& r) { r.setCurDay(1); });
    playUntilIdle();
    // The waves are over; one attacker is still on its way.
    BrenApp::instance->collectEntity(LevelStateScript::pWaveCommander);
    // Attackers already released are removed too, so the one placed by hand below is the only
    // thing that can hold up the win.
    for (const auto& e : withPrefab("enemy_goblin1")) BrenApp::instance->collectEntity(e);
    const auto enemy = BrenApp::prefabManager->getFromPool("enemy_goblin1");
    // Far to the right of the stage, so it is still walking in while the checks run.
    enemy->get<brenvale::components::Transform>()->x = 2000;
    BrenApp::engine->addEntity(enemy);
    LevelStateScript::changeState("waitForWin");
    // A little over 3 s, long enough for a check to run and find the attacker.
    app->frames(95);
    EXPECT_EQ(day().getState(), "waitForWin");
    BrenApp::instance->collectEntity(enemy);
    // The next check, 3 s after the one that found it, finds none.
    EXPECT_GE(framesUntil([] { return day().getState() == "win"; }, 95), 0);
}

}  // namespace
}  // namespace day_test
