// The partners on the field: the wife's grenades, the fox's burst, the hedgehog's sweep and the
// bear's roar, each at the level the player owns.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "FieldFixture.h"
#include "game/scripts/Bullet.h"
#include "game/scripts/Partner.h"
#include "game/scripts/Sonic.h"

namespace day_test {
namespace {

using game::scripts::Bullet;
using game::scripts::Partner;
using game::scripts::Sonic;

// Puts a partner straight on a quiet field and follows its script frame by frame, checking
// attackers, vegetables, plot counts and the recorded sounds and effects. startWith has to come
// first: it starts the day, empties the effect record and marks where the sound count begins.
// Targets and carrots are then placed with the field helpers, and send adds the partner without
// its launcher, so no button or reload takes part. From there the tests run frames until a state
// changes or the entity leaves the engine.
class Partners : public FieldTest {
protected:
    // The field with the partner owned at the level.
    void startWith(size_t partner, int32_t level) {
        // The edit runs after startField has chosen the first day, so it only adds to that record.
        // Tests that loop over levels call this once per case, which also restarts the effect and
        // sound counts.
        startField([&](PlayerRecord& r) {
            r.setPartner(partner, level);
            r.setGarden(1, 2);
        });
    }
    // The partner sent at the launchers' target, (650, 320).
    static EntityPtr send(const std::string& name) {
        const EntityPtr e = BrenApp::prefabManager->getFromPool("partner_" + name);
        // Set before the entity joins, because the start position is checked right after send with
        // no frame in between: the fox already stands at y 320, the target's height.
        scriptOf<Partner>(e)->target = {650, 320};
        BrenApp::engine->addEntity(e);
        return e;
    }
    // Keeps the blasts in the order they were recorded, which is not their order by height.
    std::vector<Effect> explosions() const {
        std::vector<Effect> out;
        for (const auto& e : effects)
            if (e.name == "explosion") out.push_back(e);
        return out;
    }
};

TEST_F(Partners, TheWifeThrowsHerGrenadesAroundTheTargetAndWalksBackOut) {
    struct Case {
        int32_t level;
        std::vector<double> ys;
        double damage;
    };
    // The heights spread around the target's 320: one grenade on it, two at 100 px either side,
    // three at 320 and 150 px either side. They must be listed in ascending order, since the
    // sorted blasts are matched to them by index.
    const Case cases[] = {
        {1, {320}, 12},
        {2, {220, 420}, 12},
        {3, {170, 320, 470}, 15},
        {6, {170, 320, 470}, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        startWith(3, c.level);
        // A goblin at the target, tough enough to count the blows.
        const EntityPtr goblin = spawn(700, 320, [](BasicAttacker& a) { a.moveSpeed = 0; });
        // Even three hits of 20 would leave 40 of these 100 points, so the goblin outlives each
        // case and its loss can be read.
        health(goblin).curHealth = health(goblin).maxHealth = 100;
        const EntityPtr wifu = send("wifu");
        EXPECT_DOUBLE_EQ(y(wifu), 400);
        EXPECT_LT(x(wifu), 0);
        ASSERT_GE(framesUntil([&] { return explosions().size() == c.ys.size(); }, 300), 0);
        // One throw sound covers the whole handful, while each grenade has its own boom.
        EXPECT_EQ(count("throw_2"), 1u);
        EXPECT_EQ(count("rocket_boom"), c.ys.size());
        // The nearer points are reached first: the blasts by height.
        auto blasts = explosions();
        std::sort(blasts.begin(), blasts.end(), [](const Effect& a, const Effect& b) { return a.y < b.y; });
        for (size_t i = 0; i < blasts.size(); ++i) {
            // The slack of 30 px keeps the bands apart: at level 2 they are 190 to 250 and 390 to
            // 450, so a blast cannot pass for its neighbour.
            EXPECT_NEAR(blasts[i].y, c.ys[i], 30);
            EXPECT_GE(blasts[i].x, 600 - 30);
            EXPECT_LE(blasts[i].x, 700 + 30);
        }
        if (c.level == 1) {
            EXPECT_GE(blasts[0].x, 650 - 30);
            EXPECT_NEAR(blasts[0].y, 320, 30);
        }
        // Only the grenade that lands on the goblin's row hurts it, straight through its Health.
        EXPECT_LT(health(goblin).curHealth, 100);
        // The loss must be a whole number of blows, as 100 - 85 = 15 is at level 3. A loss of zero
        // would pass here too, which is why the line above rules it out.
        EXPECT_EQ(std::fmod(100 - health(goblin).curHealth, c.damage), 0);
        ASSERT_GE(framesUntil([&] { return stateOf(wifu) == "walkOut"; }, 300), 0);
        // facingRight reads the Transform's mirror flag, which is set for a partner on its way
        // back.
        EXPECT_TRUE(facingRight(wifu));
        ASSERT_GE(framesUntil([&] { return !inEngine(wifu); }, 300), 0);
    }
}

TEST_F(Partners, AGrenadeHurtsShieldedAndFleeingAttackersAndWallsAlike) {
    startWith(3, 1);
    const EntityPtr knight = spawn(
        670, 320, [](BasicAttacker& a) { a.moveSpeed = 0; }, "deathKnight");
    const EntityPtr runner = spawn(620, 300, [](BasicAttacker& a) { a.moveSpeed = 0; });
    const EntityPtr wall = BrenApp::prefabManager->getFromPool("the_wall2");
    wall->get<brenvale::components::Transform>()->x = 700;
    BrenApp::engine->addEntity(wall);
    // The wall keeps its own health, so its starting value is noted below and the loss is measured
    // from that.
    for (const EntityPtr& e : {knight, runner}) health(e).curHealth = health(e).maxHealth = 100;
    const double wallHealth = health(wall).curHealth;
    app->frames(1);
    attacker(knight).setState("shield");
    send("wifu");
    ASSERT_GE(framesUntil([&] { return !withPrefab("bullet_grenade").empty(); }, 300), 0);
    // The runner flees only once the grenade is in the air; sent off earlier, it could be out of
    // the blast before the landing.
    attacker(runner).flee();
    ASSERT_GE(framesUntil([&] { return !explosions().empty(); }, 300), 0);
    // One level 1 grenade takes 12 from 100, and the raised shield takes nothing off that.
    EXPECT_DOUBLE_EQ(health(knight).curHealth, 88);
    ASSERT_TRUE(inEngine(runner));
    EXPECT_DOUBLE_EQ(health(runner).curHealth, 88);
    EXPECT_DOUBLE_EQ(health(wall).curHealth, wallHealth - 12);
}

TEST_F(Partners, TheFoxFiresItsBurstWhileBackingOffAndLeavesWithItsLastShot) {
    struct Case {
        int32_t level;
        int shots;
        double damage;
    };
    for (const Case& c : {Case{1, 20, 3}, Case{6, 30, 4}}) {
        SCOPED_TRACE(c.level);
        startWith(1, c.level);
        const EntityPtr fox = send("fox");
        EXPECT_DOUBLE_EQ(y(fox), 320);
        ASSERT_GE(framesUntil([&] { return stateOf(fox) == "shoot"; }, 200), 0);
        int shots = 0;
        double lastX = x(fox);
        const int burst = framesUntil(
            [&] {
                // Remembers the position while the fox is still in the engine, for the check after
                // it has gone.
                if (inEngine(fox)) lastX = x(fox);
                for (const auto& e : withPrefab("bullet_uzi")) {
                    const Bullet& bullet = *scriptOf<Bullet>(e);
                    // A life of exactly 7 marks a bullet fired this frame; older ones are still on
                    // the field and were counted before. The count therefore relies on this
                    // condition seeing each new bullet before its life runs down.
                    if (bullet.life != 7) continue;
                    ++shots;
                    EXPECT_DOUBLE_EQ(bullet.damage, c.damage);
                    // 25 degrees in radians, about 0.436, to either side.
                    EXPECT_LE(std::abs(e->get<brenvale::components::Transform>()->rotation),
                              25 * 0.0174532925 + 1e-9);
                }
                return !inEngine(fox);
            },
            300);
        // One shot every 0.15 s; gone with the last, out of sight at the left.
        EXPECT_EQ(shots, c.shots);
        // At 30 frames a second, 20 shots take 90 frames and 30 shots take 135.
        EXPECT_NEAR(burst, c.shots * 0.15 * 30, 2);
        EXPECT_LE(lastX, 0);
    }
}

TEST_F(Partners, TheHedgehogStunsWhatItPassesCatchesVegetablesAndThrowsThemHome) {
    startWith(0, 5);  // area 500
    // Both counts are read before the loose carrots are added, as the baseline for the end of the
    // test.
    const int32_t planted = status().gardenObjects(2);
    const int32_t inPlot = status().garden(2);
    const EntityPtr goblin = spawn(420, 330, [](BasicAttacker& a) { a.moveSpeed = 0; });
    const EntityPtr far = spawn(750, 320, [](BasicAttacker& a) { a.moveSpeed = 0; });
    const EntityPtr first = lyingVegetable(300, 320);
    const EntityPtr second = lyingVegetable(450, 300);
    const EntityPtr sonic = send("sonic");
    auto& hedgehog = *scriptOf<Sonic>(sonic);
    double turnedAt = 0;
    ASSERT_GE(framesUntil(
                  [&] {
                      // Zero stands for "not turned yet", so only the first mirrored frame is
                      // kept: the point where the roll reverses.
                      if (facingRight(sonic) && turnedAt == 0) turnedAt = x(sonic);
                      return stateOf(sonic) != "roll";
                  },
                  300),
              0);
    // It turned back at its reach and stayed within 50 px of the target's height.
    EXPECT_GT(turnedAt, 500);
    EXPECT_LT(turnedAt, 530);
    EXPECT_EQ(stateOf(goblin), "stunned");
    EXPECT_NE(stateOf(far), "stunned");
    EXPECT_EQ(stateOf(sonic), "returnObjects");
    // In order of capture: the carrot at 300 is met before the one at 450. They are sent home in
    // the reverse order.
    EXPECT_EQ(hedgehog.captured(), (std::vector<EntityPtr>{first, second}));
    // The last caught first, 0.1 s after it stopped, the other 0.4 s later; each flies home.
    // (The countdowns run out strictly below zero: on the 4th and the 13th tick.)
    EXPECT_EQ(framesUntil([&] { return stateOf(second) == "backToGarden"; }, 10), 4);
    EXPECT_EQ(stateOf(first), "sonicSteal");
    // Counted from the frame the second carrot left: 0.4 s is 12 ticks, and one more takes the
    // countdown below zero.
    EXPECT_EQ(framesUntil([&] { return stateOf(first) == "backToGarden"; }, 20), 13);
    ASSERT_GE(framesUntil([&] { return !inEngine(sonic); }, 200), 0);
    ASSERT_GE(framesUntil([&] { return !inEngine(first) && !inEngine(second); }, 60), 0);
    // Both carrots belong to plot 2, the helper's default, so its planted count rises by two while
    // gardenObjects ends where it began.
    EXPECT_EQ(status().garden(2), inPlot + 2);
    EXPECT_EQ(status().gardenObjects(2), planted);
}

TEST_F(Partners, TheHedgehogsCatchFreesAVegetableFromItsCarrierWhereverTheCarrierStands) {
    startWith(0, 1);
    const EntityPtr goblin = spawn(600, 300);
    const EntityPtr carrot = lyingVegetable(550, 300);
    ASSERT_TRUE(attacker(goblin).getGardenObject(carrot));
    ASSERT_GE(framesUntil([&] { return stateOf(goblin) == "return"; }), 0);
    // Without this the later check for empty hands could pass on a goblin that never held the
    // carrot.
    ASSERT_EQ(attacker(goblin).carried(), carrot);
    // Caught on its own, its carrier out of reach: the carrier's hands are empty at once.
    game::scripts::GardenObject& caught = vegetable(carrot);
    caught.sonicSteal();
    EXPECT_FALSE(attacker(goblin).carried());
    EXPECT_EQ(stateOf(goblin), "return");
    caught.backToGarden();
    // The flight has to end before the baseline below is read, so that only the carrier's exit
    // could still change the count.
    ASSERT_GE(framesUntil([&] { return !inEngine(carrot); }, 60), 0);
    // Nothing counts it stolen when the carrier leaves the field.
    const int32_t inField = status().gardenObjects(2);
    ASSERT_GE(framesUntil([&] { return stateOf(goblin) == "walk"; }, 600), 0);
    EXPECT_EQ(status().gardenObjects(2), inField);
}

TEST_F(Partners, TheHedgehogThatCatchesNothingRollsStraightOut) {
    startWith(0, 1);
    const EntityPtr sonic = send("sonic");
    // With nothing caught, the state "returnObjects" is skipped. The last entry comes from
    // statesUntil itself, once the engine no longer holds the hedgehog.
    EXPECT_EQ(statesUntil(
                  sonic, [&] { return !inEngine(sonic); }, 300),
              (std::vector<std::string>{"roll", "return", "(removed)"}));
}

TEST_F(Partners, TheBearsRoarMakesEveryAttackerInReachDropItsLoadFarAndFlee) {
    startWith(2, 1);  // area 325
    const EntityPtr carrier = spawn(330, 300);
    const EntityPtr carrot = lyingVegetable(280, 300);
    ASSERT_TRUE(attacker(carrier).getGardenObject(carrot));
    ASSERT_GE(framesUntil([&] { return stateOf(carrier) == "return"; }), 0);
    // Stopped only now, because it first had to fetch the carrot; from here it waits within the
    // bear's reach.
    attacker(carrier).moveSpeed = attacker(carrier).returnSpeed = 0;
    const EntityPtr out = spawn(600, 200, [](BasicAttacker& a) { a.moveSpeed = 0; });
    const EntityPtr late = spawn(500, 400, [](BasicAttacker& a) { a.moveSpeed = 120; });
    const EntityPtr bear = send("medved");
    ASSERT_GE(framesUntil([&] { return stateOf(bear) == "attack"; }, 100), 0);
    EXPECT_GT(x(bear), 150);
    EXPECT_EQ(count("roar"), 1u);
    // The roar takes hold on the tick after the state begins.
    app->frames(1);
    EXPECT_EQ(stateOf(carrier), "flee");
    // The state that release gives for a far throw, not the plain "thrown" of a dropped vegetable.
    EXPECT_EQ(stateOf(carrot), "thrownFar");
    EXPECT_NE(stateOf(out), "flee");
    // One that walks into reach while the roar lasts flees too.
    EXPECT_NE(stateOf(late), "flee");
    // The added 1 is the frame already run above; 60 frames make a roar of two seconds.
    EXPECT_NEAR(1 + framesUntil([&] { return stateOf(bear) != "attack"; }, 100), 60, 1);
    EXPECT_EQ(stateOf(late), "flee");
    EXPECT_NE(stateOf(out), "flee");
    EXPECT_TRUE(facingRight(bear));
    ASSERT_GE(framesUntil([&] { return !inEngine(bear); }, 200), 0);
}

}  // namespace
}  // namespace day_test
