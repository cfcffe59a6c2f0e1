// The wave commander: releases by their delays, the preset index, and lists that run out early.
#include <gtest/gtest.h>

#include "DayFixture.h"
#include "game/scripts/WaveCommander.h"

namespace day_test {
namespace {

using game::scripts::WaveCommander;

class WaveCommanderTest : public DayTest {
protected:
    // A scene of one commander with the list and start index, on a day after the first.
    static std::shared_ptr<WaveCommander> commander(const std::string& list, int index = 0,
                                                    int32_t curDay = 3) {
        BrenApp::config->resetGameStatsSaves();
        player().setCurDay(curDay);
        GameApp::addScene("waves_test", R"(<level><entity>
            <component cclass="brenvale.components::Transform" x="0" y="-40"/>
            <component cclass="brenvale.components::EditorProperties" id="waves"/>
            <component cclass="brenvale.components::Behaviour" script="scripts::WaveCommander" index=")" +
                                            std::to_string(index) + "\" waveList=\"" + list + R"("/>
            </entity></level>)");
        app->app->changeState("level");
        app->app->loadSceneFile("waves_test");
        return scriptOf<WaveCommander>(GameApp::byId("waves"));
    }
    static size_t attackers() {
        size_t n = 0;
        for (const auto& e : BrenApp::engine->entities())
            if (const auto p = e->get<brenvale::components::Prefab>(); p && p->name.rfind("enemy_", 0) == 0)
                ++n;
        return n;
    }
    // The ticks (from the "spawn") at which each release happened, over `frames` frames.
    static std::vector<int> releases(WaveCommander& waves, int frames) {
        std::vector<int> at;
        size_t seen = attackers();
        for (int f = 1; f <= frames; ++f) {
            app->frames(1);
            for (; seen < attackers(); ++seen) at.push_back(f);
        }
        return at;
    }
};

TEST_F(WaveCommanderTest, ReleasesEachAttackerAfterItsDelayFromThePreviousOne) {
    const auto waves = commander("['goblin1',2,'orc',0,'snake',5]");
    app->frames(1);
    ASSERT_EQ(waves->getState(), "idle");
    waves->changeState("spawn");
    const std::vector<int> at = releases(*waves, 230);
    ASSERT_EQ(at.size(), 3u);
    // 2 s is 60 steps of 1/30 s; the release waits for the countdown to drop strictly below 0.
    EXPECT_NEAR(at[0], 61, 1);
    EXPECT_EQ(at[1], at[0] + 1);
    EXPECT_NEAR(at[2] - at[1], 151, 1);
    // The re-entry on C's tick finds the list exhausted: "end", and the commander leaves.
    EXPECT_EQ(GameApp::byId("waves"), nullptr);
    // Released beyond the right edge, inside the band; the last one has hardly walked yet.
    for (const auto& e : withPrefab("enemy_snake")) {
        EXPECT_GT(x(e), 800);
        EXPECT_GE(y(e), WaveCommander::kBandTop);
        EXPECT_LE(y(e), WaveCommander::kBandTop + WaveCommander::kBandHeight);
    }
}

TEST_F(WaveCommanderTest, APresetIndexSkipsPairsAndAnyListEndsWhereNoWholePairFollows) {
    struct Case {
        const char* what;
        const char* list;
        int index;
        size_t released;
    };
    const Case cases[] = {
        {"index 1 skips the first pair", "['goblin1',0,'orc',0,'snake',0]", 1, 2},
        {"an odd entry at the end is no pair", "['goblin1',0,'orc']", 0, 1},
        {"an index past the end reads nothing", "['goblin1',0]", 5, 0},
        {"an empty list", "[]", 0, 0},
        {"a type without prefab is skipped", "['goblin1',0,'dragon',0,'orc',0]", 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto waves = commander(c.list, c.index);
        app->frames(1);
        waves->changeState("spawn");
        EXPECT_EQ(releases(*waves, 10).size(), c.released);
        EXPECT_EQ(GameApp::byId("waves"), nullptr);
    }
}

TEST_F(WaveCommanderTest, OnTheFirstDayTheExhaustedCommanderStaysAndWaits) {
    const auto waves = commander("['goblin1',0]", 0, 0);
    app->frames(1);
    waves->changeState("spawn");
    app->frames(5);
    EXPECT_EQ(waves->getState(), "none");
    EXPECT_NE(GameApp::byId("waves"), nullptr);
}

}  // namespace
}  // namespace day_test
