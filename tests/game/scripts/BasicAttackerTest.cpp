// The attacker: its walk in, the wall, the theft and the carry off the field; hits, knock-back,
// stun, flight and death; the lying vegetables it takes or refuses.
#include <gtest/gtest.h>

#include "FieldFixture.h"
#include "brenvale/utils/PrefabManager.h"
#include "game/App.h"

namespace day_test {
namespace {

// Runs one attacker at a time, or two rivals, on a freshly started field and checks it by its
// state name, position, health, carried vegetable and the sounds played. A test usually spawns an
// attacker with its own speed or force, lets frames pass or calls the script directly, then reads
// the result. Expected distances come from this step: a speed in px/s times 1/30 s is the way made
// in one frame, so 60 px/s gives 2 px. Tests about carrying first offer a lying vegetable and wait
// for "return", the state in which it is held.
constexpr double kStep = 1.0 / 30;

class Attacker : public FieldTest {
protected:
    // Looks only among entities in the engine, so a vegetable shows up here once it has been
    // pulled from its plot or laid down.
    static std::vector<EntityPtr> vegetables() { return withPrefab("garden_object"); }
};

// Follows one full round in order, each wait picking up in the state where the last one ended, so
// the steps can't be rearranged.
TEST_F(Attacker, BattersTheWallUntilItFallsThenCarriesTheNearestVegetableOffAndComesBack) {
    startField([](PlayerRecord& r) {
        r.setWalls(1);
        // Only plots 1 and 3 get something to steal, which leaves the attacker a real choice
        // between two distances.
        for (size_t i = 0; i < 5; ++i) r.setGarden(i, i == 1 || i == 3 ? 2 : 0);
    });
    const EntityPtr wall = BrenApp::prefabManager->getPrefabOnStage("the_wall");
    ASSERT_TRUE(wall);
    ASSERT_DOUBLE_EQ(health(wall).curHealth, 10);
    // With 5 damage against the wall's 10 health, two blows are needed, so the test sees both a
    // blow the wall survives and the one that fells it.
    const EntityPtr goblin = spawn(300, 300, [](BasicAttacker& a) {
        a.moveSpeed = 60;
        a.damage = 5;
    });
    const double wallX = game::App::current().tables().field.wallX;

    // In: straight left at its speed, up to the wall line.
    app->frames(1);
    EXPECT_NEAR(x(goblin), 300 - 60 * kStep, 1e-9);
    EXPECT_EQ(stateOf(goblin), "walk");
    EXPECT_FALSE(facingRight(goblin));
    const auto seen = statesUntil(goblin, [&] { return stateOf(goblin) == "getGarden"; });
    EXPECT_EQ(seen, (std::vector<std::string>{"walk", "attackWall", "getGarden"}));
    // Being left of the wall line shows that it walked through the gap and did not start on a plot
    // from outside.
    EXPECT_LT(x(goblin), wallX);
    // A level-1 wall falls to the second blow of 5; the first only jolted it.
    EXPECT_FALSE(inEngine(wall));
    EXPECT_EQ(count("rock_damage"), 2u);
    EXPECT_EQ(count("wood_destroyed"), 1u);

    // The nearer of the two planted plots, 1 (y 274) against 3 (y 407).
    const EntityPtr plot = LevelStateScript::gardens()[1];
    // From its row at y 300, plot 1 is 26 px off and plot 3 is 107 px off, so plot 1 has to be
    // chosen.
    EXPECT_EQ(statesUntil(goblin, [&] { return stateOf(goblin) == "return"; }),
              (std::vector<std::string>{"getGarden", "steal", "return"}));
    // The plot is emptied at the theft itself, while its vegetable count drops only at the exit,
    // checked further down.
    EXPECT_EQ(status().garden(1), 0);
    EXPECT_EQ(status().garden(3), 1);
    EXPECT_EQ(label(plot), "ready");
    ASSERT_EQ(vegetables().size(), 1u);
    const EntityPtr carrot = vegetables().front();
    EXPECT_EQ(attacker(goblin).carried(), carrot);
    EXPECT_EQ(vegetable(carrot).gardenNum, 1);
    EXPECT_EQ(stateOf(carrot), "taken");
    EXPECT_EQ(label(carrot), "carrot");
    EXPECT_TRUE(facingRight(goblin));

    // Carried right and counted stolen at the exit; the goblin turns and walks in again.
    // Placed over the carrier before its step of the tick.
    app->frames(1);
    // The carrot therefore trails by exactly one step of the return speed.
    EXPECT_NEAR(x(carrot), x(goblin) - attacker(goblin).returnSpeed * kStep, 1e-9);
    EXPECT_LT(y(carrot), y(goblin));
    EXPECT_EQ(statesUntil(goblin, [&] { return stateOf(goblin) == "walk"; }),
              (std::vector<std::string>{"return", "walk"}));
    EXPECT_GT(x(goblin), 800);
    // Only now is the vegetable lost for the day; until the exit the thief could still have been
    // made to drop it.
    EXPECT_EQ(status().gardenObjects(1), 0);
    EXPECT_EQ(status().gardenObjects(3), 1);
    EXPECT_EQ(count("pickup_carrot"), 1u);
    EXPECT_FALSE(attacker(goblin).carried());
    EXPECT_FALSE(facingRight(goblin));
    // The carrot leaves the engine a frame after the goblin has let go of it, hence the extra
    // frame.
    app->frames(1);
    EXPECT_FALSE(inEngine(carrot));
}

TEST_F(Attacker, WithEveryPlotEmptyItCrossesToTheWallLineTurnsAndComesBack) {
    startField([](PlayerRecord& r) { r.setGarden(2, 1); });
    const EntityPtr goblin = spawn(260, 300, [](BasicAttacker& a) { a.moveSpeed = 120; });
    // "walk" is also the state it starts in, so the position past 800 is needed to tell the second
    // walk from the first.
    EXPECT_EQ(statesUntil(goblin, [&] { return x(goblin) > 800 && stateOf(goblin) == "walk"; }),
              (std::vector<std::string>{"walk", "returnEmpty", "walk"}));
    EXPECT_FALSE(facingRight(goblin));
}

// The hit is subtracted first and the rest compared with the same hit: 10 - 5 leaves 5, no more
// than 5, so it dies with 5 health left; 10 - 4 leaves 6, more than 4, so it lives. The heal ends
// at 12, above the maximum of 10, so health is not capped here.
TEST_F(Attacker, AHitKillsWhenWhatIsLeftIsNoMoreThanTheHitAndOtherwiseKnocksItBack) {
    struct Case {
        const char* what;
        double damagedForce;
        double amount;
        const char* state;
        double health;
    };
    const Case cases[] = {
        {"10 hit by 5 dies", 120, 5, "dead", 5},
        {"10 hit by 4 is knocked back", 120, 4, "damage", 6},
        {"without force no knock-back", 0, 4, "walk", 6},
        {"a heal is no hit", 120, -2, "walk", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startField();
        const EntityPtr goblin = spawn(600, 300, [&](BasicAttacker& a) { a.damagedForce = c.damagedForce; });
        health(goblin).curHealth = health(goblin).maxHealth = 10;
        app->frames(1);
        hit(goblin, c.amount);
        EXPECT_EQ(stateOf(goblin), c.state);
        EXPECT_DOUBLE_EQ(health(goblin).curHealth, c.health);
    }
}

// Walking in or returning empty, it is pushed backwards; with a vegetable it is pushed the way it
// already faces, so a hit then brings it nearer the exit.
TEST_F(Attacker, AKnockBackPushesItAgainstItsFacingForItsTimeThenItGoesOn) {
    struct Case {
        const char* what;
        bool carrying;
        bool facingRight;
        const char* during;
        double direction;
        const char* after;
    };
    const Case cases[] = {
        {"walking in: pushed right", false, false, "damage", +1, "walk"},
        {"returning empty: pushed left", false, true, "damage", -1, "returnEmpty"},
        {"carrying off: pushed on to the exit", true, true, "damageOnReturn", +1, "return"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startField();
        const EntityPtr goblin = spawn(500, 300, [](BasicAttacker& a) {
            a.damagedForce = 120;
            a.damagedTime = 0.25;
        });
        // Far more than the hit of 1, so that the blow can't kill and only the knock-back is seen.
        health(goblin).curHealth = 100;
        if (c.carrying) {
            const EntityPtr carrot = lyingVegetable(450, 300);
            // Accepting only sends it towards the vegetable; it has to walk there and pick it up
            // before it carries anything. Setting the state by hand would leave its hands empty.
            ASSERT_TRUE(attacker(goblin).getGardenObject(carrot));
            ASSERT_GE(framesUntil([&] { return stateOf(goblin) == "return"; }), 0);
        } else if (c.facingRight) {
            attacker(goblin).setState("returnEmpty");
        }
        app->frames(1);
        const double before = x(goblin);
        hit(goblin, 1);
        EXPECT_EQ(stateOf(goblin), c.during);
        // 0.25 s runs out on the 8th tick, 4 px a tick.
        const int ticks = framesUntil([&] { return stateOf(goblin) != c.during; });
        // Seven ticks make 0.233 s, still short of 0.25 s, and the eighth makes 0.267 s. At 4 px a
        // tick that is 32 px in all.
        EXPECT_EQ(ticks, 8);
        EXPECT_NEAR(x(goblin) - before, c.direction * 8 * 120 * kStep, 1e-6);
        EXPECT_GE(framesUntil([&] { return stateOf(goblin) == c.after; }), 0);
        // A knock-back alone doesn't make it drop the vegetable, nor does it give one to an
        // attacker without.
        EXPECT_EQ(attacker(goblin).carried() != nullptr, c.carrying);
    }
}

TEST_F(Attacker, AHitWhileStunnedOrFleeingOnlyPlaysAHitSound) {
    for (const char* state : {"stunned", "flee"}) {
        SCOPED_TRACE(state);
        startField();
        const EntityPtr goblin = spawn(500, 300, [](BasicAttacker& a) { a.damagedForce = 120; });
        health(goblin).curHealth = 100;
        // Both states are entered through the calls the game's animals use, not through setState,
        // so whatever those calls set up is in place too.
        state == std::string("flee") ? attacker(goblin).flee() : attacker(goblin).sonicSteal();
        // Either of two sounds may answer a hit, so their counts are added and the sum must rise
        // by exactly one.
        const size_t before = count("enemy_hit") + count("bullet_collide");
        hit(goblin, 1);
        EXPECT_EQ(stateOf(goblin), state);
        EXPECT_EQ(count("enemy_hit") + count("bullet_collide"), before + 1);
    }
}

TEST_F(Attacker, ADyingAttackerSlidesRightDropsItsVegetableRefusesEverythingAndLeaves) {
    startField();
    const EntityPtr goblin = spawn(500, 300, [](BasicAttacker& a) { a.damagedForce = 60; });
    const EntityPtr carrot = lyingVegetable(450, 300);
    ASSERT_TRUE(attacker(goblin).getGardenObject(carrot));
    ASSERT_GE(framesUntil([&] { return stateOf(goblin) == "return"; }), 0);
    // A hit as large as its whole health leaves 0, which is below the hit, so it dies whatever
    // health the prefab has.
    hit(goblin, health(goblin).curHealth);
    EXPECT_EQ(stateOf(goblin), "dead");
    EXPECT_EQ(count("knock_down"), 1u);
    // Let go with a near throw, seen in its own place again.
    EXPECT_FALSE(attacker(goblin).carried());
    EXPECT_EQ(stateOf(carrot), "thrown");
    EXPECT_DOUBLE_EQ(alpha(carrot), 1);

    const double before = health(goblin).curHealth;
    // Each of these calls changes a living attacker; on a dying one neither the state nor the
    // health may move.
    attacker(goblin).bulletCollision(BrenApp::prefabManager->getFromPool("bullet_pistol"));
    attacker(goblin).flee();
    attacker(goblin).sonicSteal();
    attacker(goblin).loseGardenObject(true);
    EXPECT_FALSE(attacker(goblin).getGardenObject(lyingVegetable(400, 300)));
    EXPECT_EQ(stateOf(goblin), "dead");
    EXPECT_DOUBLE_EQ(health(goblin).curHealth, before);

    const double x0 = x(goblin);
    app->frames(3);
    // At 60 px/s three frames make 6 px, to the right although it was hit while carrying.
    EXPECT_NEAR(x(goblin) - x0, 3 * 60 * kStep, 1e-6);
    // Ten frames at 0.066 s, then smoke and gone.
    EXPECT_GE(framesUntil([&] { return !inEngine(goblin); }, 40), 15);
    EXPECT_TRUE(played("smoking"));
    EXPECT_EQ(count("disappear"), 1u);
}

TEST_F(Attacker, TheHedgehogStunsItForFourSecondsAndItsVegetableFalls) {
    startField();
    const EntityPtr goblin = spawn(500, 300);
    const EntityPtr carrot = lyingVegetable(450, 300);
    ASSERT_TRUE(attacker(goblin).getGardenObject(carrot));
    ASSERT_GE(framesUntil([&] { return stateOf(goblin) == "return"; }), 0);
    // Called without any hedgehog holding the carrot, which is the case where the vegetable must
    // come down by itself.
    attacker(goblin).sonicSteal();
    EXPECT_EQ(stateOf(goblin), "stunned");
    EXPECT_FALSE(facingRight(goblin));
    // Not caught by the hedgehog itself, it falls instead of hanging in the air.
    EXPECT_FALSE(attacker(goblin).carried());
    // Its hands are empty at once, but the carrot changes to "thrown" only when a frame has run.
    app->frames(1);
    EXPECT_EQ(stateOf(carrot), "thrown");
    const double x0 = x(goblin);
    // The added 1 is the frame already run above. Four seconds are 120 ticks, and the stun ends on
    // the tick after them.
    EXPECT_EQ(1 + framesUntil([&] { return stateOf(goblin) != "stunned"; }), 121);
    EXPECT_EQ(stateOf(goblin), "walk");
    app->frames(1);
    EXPECT_LT(x(goblin), x0);
}

TEST_F(Attacker, TheBearMakesItThrowItsVegetableFarAndFlee) {
    startField();
    const EntityPtr goblin = spawn(500, 300);
    const EntityPtr carrot = lyingVegetable(450, 300);
    ASSERT_TRUE(attacker(goblin).getGardenObject(carrot));
    ASSERT_GE(framesUntil([&] { return stateOf(goblin) == "return"; }), 0);
    // The argument true gives the far throw, "thrownFar"; a dying carrier lets go with the near
    // one, "thrown".
    attacker(goblin).loseGardenObject(true);
    attacker(goblin).flee();
    EXPECT_EQ(stateOf(carrot), "thrownFar");
    EXPECT_EQ(stateOf(goblin), "flee");
    EXPECT_TRUE(facingRight(goblin));
    const double x0 = x(goblin);
    app->frames(1);
    // Fleeing has a speed of its own, 160 px/s or about 5.3 px a frame, to the right.
    EXPECT_NEAR(x(goblin) - x0, 160 * kStep, 1e-6);
    EXPECT_GE(framesUntil([&] { return !inEngine(goblin); }, 200), 0);
    // Nothing it did not carry counts as stolen.
    EXPECT_EQ(status().gardenObjects(2), 1);
}

// Ahead means left of it while walking in and right of it while returning empty, so from x 500 the
// same vegetable at 400 is taken in one state and refused in the other.
TEST_F(Attacker, ALyingVegetableIsTakenOnlyAheadOfItAndOnlyIntoEmptyHands) {
    struct Case {
        const char* what;
        const char* state;
        double vegetableX;
        bool carrying;
        bool accepted;
    };
    const Case cases[] = {
        {"walking, to its left", "walk", 400, false, true},
        {"walking, to its right", "walk", 560, false, false},
        {"returning empty, to its right", "returnEmpty", 560, false, true},
        {"returning empty, to its left", "returnEmpty", 400, false, false},
        {"returning empty with a vegetable already", "returnEmpty", 560, true, false},
        {"stunned", "stunned", 400, false, false},
        {"fleeing", "flee", 400, false, false},
        {"knocked back", "damage", 400, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startField();
        const EntityPtr goblin = spawn(500, 300);
        if (c.carrying) {
            ASSERT_TRUE(attacker(goblin).getGardenObject(lyingVegetable(450, 300)));
            ASSERT_GE(framesUntil([&] { return stateOf(goblin) == "return"; }), 0);
        }
        // Forced even on a carrier, so that its vegetable at 560 lies ahead and only the full
        // hands can be the reason to refuse.
        attacker(goblin).setState(c.state);
        const EntityPtr offered = lyingVegetable(c.vegetableX, 300);
        EXPECT_EQ(attacker(goblin).getGardenObject(offered), c.accepted);
        // An accepted offer changes the state at once, within the call; a refused one must leave
        // the state as it was.
        EXPECT_EQ(stateOf(goblin), c.accepted ? "getGardenObject" : c.state);
    }
}

TEST_F(Attacker, AVegetableThatMovesOrIsTakenIsGivenUp) {
    startField();
    const EntityPtr first = spawn(520, 300);
    const EntityPtr second = spawn(560, 300);
    const EntityPtr carrot = lyingVegetable(420, 300);
    ASSERT_TRUE(attacker(first).getGardenObject(carrot));
    // Accepting reserves nothing: both may head for the same carrot, 100 px and 140 px away, and
    // whoever arrives first has it.
    ASSERT_TRUE(attacker(second).getGardenObject(carrot));
    // The nearer one takes it; the other finds it gone from the ground and walks on.
    ASSERT_GE(framesUntil([&] { return stateOf(first) == "return"; }), 0);
    EXPECT_EQ(attacker(first).carried(), carrot);
    EXPECT_GE(framesUntil([&] { return stateOf(second) == "walk"; }, 30), 0);
    EXPECT_FALSE(attacker(second).carried());
}

}  // namespace
}  // namespace day_test
