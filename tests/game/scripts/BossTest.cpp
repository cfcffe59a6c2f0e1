// The boss: its stop line, the cycle of wall, summons and laugh with its rising difficulty, its
// health bar and its final blow.
#include <gtest/gtest.h>

#include <set>

#include "FieldFixture.h"
#include "brenvale/objects/RenderData.h"
#include "brenvale/utils/AssetManager.h"
#include "game/scripts/Boss.h"

namespace day_test {
namespace {

using game::scripts::Boss;

class BossFight : public FieldTest {
protected:
    static Boss& boss(const EntityPtr& e) { return *scriptOf<Boss>(e); }
    // The types of the enemies in play other than the boss.
    static std::multiset<std::string> summoned() {
        std::multiset<std::string> out;
        for (const auto& e : BrenApp::engine->entities())
            if (const auto p = e->get<brenvale::components::Prefab>();
                p && p->name.rfind("enemy_", 0) == 0 && p->name != "enemy_boss")
                out.insert(p->name.substr(6));
        return out;
    }
    // Takes the summons out of play as they come, noting their types.
    static void clearSummons(std::multiset<std::string>* types = nullptr) {
        for (const auto& e : BrenApp::engine->entities())
            if (const auto p = e->get<brenvale::components::Prefab>();
                p && p->name.rfind("enemy_", 0) == 0 && p->name != "enemy_boss") {
                if (types) types->insert(p->name.substr(6));
                BrenApp::instance->collectEntity(e);
            }
    }
    // A field without a vegetable to steal, so that no summon can end the day.
    void startBossField() {
        startField([](PlayerRecord& r) {
            r.setWalls(1);
            r.setGarden(2, 1);
        });
    }
    // Frames until the boss is in the state, the summons taken out of play as they come.
    static int summoningUntil(const EntityPtr& e, const char* state, std::multiset<std::string>& types,
                              int limit = 600) {
        return framesUntil(
            [&] {
                clearSummons(&types);
                return stateOf(e) == state;
            },
            limit);
    }
};

TEST_F(BossFight, ItStopsAtItsLineRaisesItsWallSummonsOnlyImpsAtFirstThenLaughsAndGrowsHarder) {
    startBossField();
    const EntityPtr e = spawn(900, 300, {}, "boss");
    Boss& b = boss(e);
    EXPECT_GE(b.stopX(), 600);
    EXPECT_LT(b.stopX(), 700);
    EXPECT_FALSE(b.getGardenObject(lyingVegetable(850, 300)));
    ASSERT_GE(framesUntil([&] { return stateOf(e) == "makeWall"; }, 400), 0);
    EXPECT_LE(x(e), b.stopX());
    EXPECT_GT(x(e), b.stopX() - 10);
    EXPECT_EQ(label(e), "spawnIn");
    ASSERT_GE(framesUntil([&] { return stateOf(e) == "spawn"; }, 60), 0);
    ASSERT_TRUE(b.wall());
    EXPECT_EQ(b.wall()->get<brenvale::components::Prefab>()->name, "the_wall2");
    EXPECT_EQ(count("ferlaski__disenchant"), 1u);
    // An enemy follows at once, then one every 0 to 2 s for 15 s.
    app->frames(1);
    EXPECT_EQ(summoned().size(), 1u);
    std::multiset<std::string> first;
    const int summoning = 1 + summoningUntil(e, "laugh", first);
    EXPECT_NEAR(summoning, 15 * 30, 2);
    EXPECT_GE(first.size(), 8u);
    EXPECT_EQ(first.count("jumperBeast"), first.size());
    EXPECT_NEAR(x(e), b.stopX(), 10);

    // The wall falls, and it laughs for 5 s, heard once.
    app->frames(1);
    EXPECT_FALSE(b.wall());
    EXPECT_EQ(count("boss_laugh"), 1u);
    ASSERT_GE(framesUntil([&] { return stateOf(e) != "laugh"; }, 200), 0);
    EXPECT_EQ(b.difficulty(), 1);

    // The second cycle lasts a second longer and opens the goblins too.
    std::multiset<std::string> second;
    ASSERT_GE(summoningUntil(e, "spawn", second, 100), 0);
    EXPECT_DOUBLE_EQ(b.phaseTime(), 16);
    ASSERT_GE(summoningUntil(e, "laugh", second), 0);
    for (const auto& type : second) EXPECT_TRUE(type == "jumperBeast" || type == "goblin1") << type;
    EXPECT_EQ(count("boss_laugh"), 2u);
}

TEST_F(BossFight, ItsDifficultyStopsAtSevenWhereEverySummonTypeIsAsLikely) {
    startField();
    const EntityPtr e = spawn(650, 300, {}, "boss");
    Boss& b = boss(e);
    // A laugh with its time run out ends on its first tick and raises the difficulty.
    for (int cycle = 0; cycle < 9; ++cycle) {
        b.setState("laugh");
        app->frames(1);
    }
    EXPECT_EQ(b.difficulty(), Boss::kMaxDifficulty);
    // Each summoning phase entered with its time run out summons once and is over.
    std::multiset<std::string> types;
    for (int i = 0; i < 300; ++i) {
        b.setState("spawn");
        app->frames(1);
        clearSummons(&types);
    }
    for (const char* type : Boss::enemy_types) {
        EXPECT_GT(types.count(type), 20u) << type;
        EXPECT_LT(types.count(type), 70u) << type;
    }
}

TEST_F(BossFight, AKnockBackWhileSummoningBringsAnExtraSummonAndTheLaughResumesSilently) {
    startBossField();
    const EntityPtr e = spawn(
        700, 300, [](BasicAttacker& a) { a.damagedForce = 60; }, "boss");
    std::multiset<std::string> types;
    ASSERT_GE(summoningUntil(e, "spawn", types), 0);
    app->frames(3);
    clearSummons();
    const double phase = boss(e).phaseTime();
    hit(e, 1);
    ASSERT_EQ(stateOf(e), "damage");
    ASSERT_GE(framesUntil([&] { return stateOf(e) == "spawn"; }, 60), 0);
    // The phase stood still meanwhile; the summon countdown starts again at 0.
    EXPECT_NEAR(boss(e).phaseTime(), phase, 1e-9);
    EXPECT_TRUE(summoned().empty());
    app->frames(1);
    EXPECT_EQ(summoned().size(), 1u);

    ASSERT_GE(summoningUntil(e, "laugh", types), 0);
    app->frames(2);
    hit(e, 1);
    ASSERT_GE(framesUntil([&] { return stateOf(e) == "laugh"; }, 60), 0);
    EXPECT_EQ(count("boss_laugh"), 1u);
}

TEST_F(BossFight, ItsHealthBarFloatsAboveItAndShrinksWithItsHealth) {
    startField();
    const EntityPtr e = spawn(
        650, 300, [](BasicAttacker& a) { a.moveSpeed = 0; }, "boss");
    health(e).maxHealth = 400;
    health(e).curHealth = 100;
    app->frames(2);
    const auto* bar = boss(e).bar();
    ASSERT_TRUE(bar);
    const double width = BrenApp::assetManager->getRenderData("healthBar_bg")->rect.width;
    const double cy = y(e) + e->get<brenvale::components::SpriteRenderer>()->localCOM().y;
    EXPECT_NEAR(bar->x, x(e) - width / 2, 1e-9);
    EXPECT_NEAR(bar->y, cy - 180, 1e-9);
    EXPECT_DOUBLE_EQ(bar->scale_x, 0.25);
}

TEST_F(BossFight, ItsDeathKillsEveryOtherEnemyInPlay) {
    startBossField();
    const EntityPtr e = spawn(650, 300, {}, "boss");
    const EntityPtr goblin = spawn(500, 250, {}, "goblin1");
    const EntityPtr knight = spawn(500, 350, {}, "deathKnight");
    const EntityPtr dying = spawn(400, 300, {}, "orc");
    health(knight).curHealth = health(knight).maxHealth = 50;
    app->frames(1);
    attacker(knight).setState("shield");
    hit(e, health(e).curHealth);
    EXPECT_EQ(stateOf(e), "dead");
    double bossX = x(e);
    const double x0 = bossX;
    // Already dying when the blow comes, the orc is left to its end.
    app->frames(15);
    attacker(dying).setState("dead");
    const double dyingHealth = health(dying).curHealth;
    EXPECT_EQ(stateOf(goblin), "walk");
    ASSERT_GE(framesUntil(
                  [&] {
                      if (inEngine(e)) bossX = x(e);
                      return !inEngine(e);
                  },
                  120),
              0);
    // No dying slide.
    EXPECT_DOUBLE_EQ(bossX, x0);
    EXPECT_TRUE(played("smoking"));
    EXPECT_EQ(stateOf(goblin), "dead");
    EXPECT_EQ(stateOf(knight), "dead");
    EXPECT_LE(health(knight).curHealth, 0);
    ASSERT_TRUE(inEngine(dying));
    EXPECT_DOUBLE_EQ(health(dying).curHealth, dyingHealth);
}

}  // namespace
}  // namespace day_test
