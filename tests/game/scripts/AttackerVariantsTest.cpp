// The six attacker variants, each where it differs from the plain attacker: the goblin's lane
// change, the snake's zig-zag and sideways throw, the imp's jumps, the warlock's stop, heals and
// bolts, the knight's shield and the rider's front and back.
#include <gtest/gtest.h>

#include <cmath>

#include "FieldFixture.h"
#include "brenvale/components/RigidBody.h"
#include "brenvale/objects/RenderData.h"
#include "brenvale/utils/PhysicsOperations.h"
#include "game/App.h"
#include "game/scripts/AttackerAvoider.h"
#include "game/scripts/BodyPlacement.h"
#include "game/scripts/Bullet.h"
#include "game/scripts/DeathKnight.h"
#include "game/scripts/MageBeast.h"

namespace day_test {
namespace {

using game::scripts::AttackerAvoider;
using game::scripts::Bullet;
using game::scripts::DeathKnight;
using game::scripts::MageBeast;

// The length of one frame in seconds. Expected movement is speed times kStep, so a speed of 120
// gives 4 units a frame, and 90 frames make 3 seconds.
constexpr double kStep = 1.0 / 30;

// Adds ways to make, place and hit attackers to the day's fixture. Bullets are handed straight to
// bulletCollision, so the results do not depend on aim or on a physics contact.
class Variant : public FieldTest {
protected:
    static const game::FieldParams& field() { return game::App::current().tables().field; }
    // The foot line of an attacker: its position plus its frame's height and offset.
    static double footOffset(const EntityPtr& e) {
        const auto& drawable = e->get<brenvale::components::SpriteRenderer>()->drawable;
        return drawable->rect.height + drawable->offset.y;
    }
    // A projectile of the prefab, not in the engine, as a hitter; its damage set.
    static EntityPtr hitter(const std::string& prefab, double damage) {
        // The pooled entity stays out of the engine, so it does not fly or hit anything by itself.
        // A prefab without a Bullet script comes back with its damage unset.
        const EntityPtr e = BrenApp::prefabManager->getFromPool(prefab);
        if (const auto bullet = scriptOf<Bullet>(e)) bullet->damage = damage;
        return e;
    }
    // An attacker of the type, hardy and knocked back by every hit.
    static EntityPtr hardy(const std::string& type, double x = 500, double y = 300) {
        const EntityPtr e = spawn(
            x, y,
            [](BasicAttacker& a) {
                a.damagedForce = 120;
                a.damagedTime = 0.25;
            },
            type);
        // With 100 health it survives the hits of 1 to 5 dealt here, so a test sees the reaction
        // to a hit and not a death. The maximum is assigned first, then the current value.
        health(e).curHealth = health(e).maxHealth = 100;
        return e;
    }
    static void placeAt(const EntityPtr& e, double x, double y) { game::scripts::placeBody(*e, x, y); }
    // Deals 1 damage and allows 60 frames, two seconds, for the state to come. A failed ASSERT
    // leaves only this helper; the calling test goes on, and its own checks then run in the wrong
    // state.
    static void knockBackAndWait(const EntityPtr& e, const char* until) {
        hit(e, 1);
        ASSERT_GE(framesUntil([&] { return stateOf(e) == until; }, 60), 0) << stateOf(e);
    }
};

// The goblin's foot line, not its position, decides which edge is near, so each case gives the
// distance of that line from the top of the field. The direction has to be the same in every
// attempt, while the length of the lane change may vary.
TEST_F(Variant, AGoblinKnockedBackChangesLaneAwayFromTheEdgeItWouldCross) {
    struct Case {
        const char* what;
        double footFromTop;  // where its foot line stands, below the top of the field
        double direction;    // of its lane change: +1 down the screen
    };
    // The height of the field, 300. The second case puts the foot line at 290 below the top, which
    // is 10 above the bottom.
    const double band = 470 - 170;
    const Case cases[] = {
        {"near the top, it moves down", 10, +1},
        {"near the bottom, it moves up", band - 10, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int attempt = 0; attempt < 4; ++attempt) {
            startField();
            const EntityPtr goblin = spawn(600, 0, {}, "goblin1");
            placeAt(goblin, 600, field().fieldTop + c.footFromTop - footOffset(goblin));
            health(goblin).curHealth = 100;
            attacker(goblin).damagedForce = 120;
            knockBackAndWait(goblin, "changeY");
            const double y0 = y(goblin), x0 = x(goblin);
            app->frames(1);
            // During the lane change it moves three times as fast vertically as it walks, and goes
            // on to the left at walking speed. One frame is measured so that the end of the change
            // cannot blur the result.
            EXPECT_NEAR(y(goblin) - y0, c.direction * 3 * attacker(goblin).moveSpeed * kStep, 1e-6);
            EXPECT_NEAR(x(goblin) - x0, -attacker(goblin).moveSpeed * kStep, 1e-6);
            // A quarter to half a second, then on its way.
            const int ticks = 1 + framesUntil([&] { return stateOf(goblin) != "changeY"; });
            // The count includes the frame already run for the measurement. A quarter of a second
            // is 7.5 frames, so at least 8; half a second is 15, with one more allowed for
            // noticing the new state.
            EXPECT_GE(ticks, 8);
            EXPECT_LE(ticks, 16);
            EXPECT_EQ(stateOf(goblin), "walk");
        }
    }
}

TEST_F(Variant, AGoblinKnockedBackWhileReturningEmptyReturnsWithoutALaneChange) {
    startField();
    const EntityPtr goblin = hardy("goblin1");
    attacker(goblin).setState("returnEmpty");
    knockBackAndWait(goblin, "returnEmpty");
}

TEST_F(Variant, TheSnakeZigZagsWithAConstantPeriodAndItsKnockBackThrowsItSideways) {
    startField();
    const EntityPtr snake = hardy("snake", 700, 300);
    const double speed = attacker(snake).moveSpeed;
    auto& avoider = *scriptOf<AttackerAvoider>(snake);
    // The half period lies between 0.3 and 0.6 seconds, that is 9 to 18 frames. Four turns need at
    // most about 72 frames, so the 120 allowed below are enough.
    const double half = avoider.halfPeriod();
    EXPECT_GE(half, 0.3);
    EXPECT_LT(half, 0.6);
    // The vertical direction turns every half period, three times over.
    std::vector<int> turns;
    double before = y(snake);
    double direction = 0;
    for (int frame = 0; frame < 120 && turns.size() < 4; ++frame) {
        app->frames(1);
        const double dy = y(snake) - before;
        before = y(snake);
        // The step has full size in every frame, including the one where the snake turns. Only its
        // sign changes, which is what the next check relies on.
        EXPECT_NEAR(std::abs(dy), 3 * speed * kStep, 1e-6);
        // A negative product means this step goes against the last one. In the first frame there
        // is no earlier step, so direction is still 0 and no turn is counted.
        if (direction != 0 && dy * direction < 0) turns.push_back(frame);
        direction = dy;
    }
    ASSERT_EQ(turns.size(), 4u);
    // Two neighbouring intervals may differ by one frame, because the half period need not be a
    // whole number of frames. The stretch before the first turn is left out, as it may be shorter.
    EXPECT_LE(std::abs((turns[3] - turns[2]) - (turns[2] - turns[1])), 1);
    EXPECT_NEAR(turns[2] - turns[1], half / kStep, 1.01);

    // Knocked back, it is thrown sideways at six times its speed as well.
    hit(snake, 1);
    ASSERT_EQ(stateOf(snake), "damage");
    const double x0 = x(snake), y0 = y(snake);
    app->frames(1);
    EXPECT_NEAR(x(snake) - x0, attacker(snake).damagedForce * kStep, 1e-6);
    // It may be thrown up or down, so only the size of the step is compared.
    EXPECT_NEAR(std::abs(y(snake) - y0), 6 * speed * kStep, 1e-6);
}

// Two knock-backs in a row take the snake from "return" through "damageOnReturnOut" to
// "returnEmpty" while it still holds the carrot. The delivery must therefore depend on what it
// carries, not on the name of its state, or the carrot would stay counted in the field.
TEST_F(Variant, TheSnakeReturningEmptyWithAVegetableStillDeliversItAtTheExit) {
    startField([](PlayerRecord& r) { r.setGarden(1, 2); });
    // Taken before the theft, so that the end of the test can show exactly one vegetable gone.
    const int32_t inField = status().gardenObjects(2);
    const EntityPtr snake = hardy("snake", 500, 300);
    const EntityPtr carrot = lyingVegetable(450, 300);
    ASSERT_TRUE(attacker(snake).getGardenObject(carrot));
    ASSERT_GE(framesUntil([&] { return stateOf(snake) == "return"; }), 0);
    hit(snake, 1);
    ASSERT_GE(framesUntil([&] { return stateOf(snake) == "damageOnReturnOut"; }, 60), 0);
    // This hit has to land while the first knock-back is still running; that is what leads to
    // "returnEmpty" with a carrot in hand.
    hit(snake, 1);
    ASSERT_GE(framesUntil([&] { return stateOf(snake) == "returnEmpty"; }, 60), 0);
    EXPECT_EQ(attacker(snake).carried(), carrot);
    ASSERT_GE(framesUntil([&] { return stateOf(snake) == "walk"; }, 900), 0);
    EXPECT_FALSE(attacker(snake).carried());
    EXPECT_EQ(status().gardenObjects(2), inField - 1);
}

TEST_F(Variant, TheImpJumpsIntoTheFieldWhenItEntersAndAfterEachTripOffTheRight) {
    startField([](PlayerRecord& r) { r.setGarden(1, 2); });
    const int32_t inField = status().gardenObjects(2);
    const EntityPtr imp = spawn(900, 200, {}, "jumperBeast");
    EXPECT_EQ(stateOf(imp), "teleport");
    app->frames(1);
    // Shared by both landings. The landing spot may be anywhere in a strip 100 wide over the full
    // height of the field, so ranges are checked and not a point.
    auto landedInTheMiddle = [&] {
        EXPECT_GE(x(imp), 300);
        EXPECT_LT(x(imp), 400);
        EXPECT_GE(y(imp), 170);
        EXPECT_LT(y(imp), 470);
        EXPECT_EQ(stateOf(imp), "walk");
    };
    landedInTheMiddle();
    EXPECT_TRUE(played("teleport"));
    EXPECT_EQ(count("teleporter_down"), 1u);

    // It delivers a vegetable at the right exit and is back in the field at once.
    const EntityPtr carrot = lyingVegetable(x(imp) - 60, y(imp));
    ASSERT_TRUE(attacker(imp).getGardenObject(carrot));
    ASSERT_GE(framesUntil([&] { return stateOf(imp) == "return"; }), 0);
    // "walk" comes only after the trip to the right exit and the jump back, for which 900 frames,
    // 30 seconds, are allowed. The position is read right then, before the imp walks out of the
    // landing strip.
    ASSERT_GE(framesUntil([&] { return stateOf(imp) == "walk"; }, 900), 0);
    landedInTheMiddle();
    EXPECT_EQ(status().gardenObjects(2), inField - 1);
    EXPECT_EQ(count("teleporter_down"), 2u);
}

// A wall is set up so that the warlock would have something to attack. Once it has stopped, ten
// seconds of play may show only its waiting, healing and casting states, and its x must not
// change.
TEST_F(Variant, TheWarlockStopsAtItsLineAndNeverGoesForTheWallOrThePlots) {
    startField([](PlayerRecord& r) { r.setWalls(1); });
    const EntityPtr warlock = spawn(
        820, 300, [](BasicAttacker& a) { a.moveSpeed = 120; }, "mageBeast");
    const double stopX = scriptOf<MageBeast>(warlock)->stopX();
    EXPECT_GE(stopX, 550);
    EXPECT_LT(stopX, 700);
    ASSERT_GE(framesUntil([&] { return stateOf(warlock) == "waitToHeal"; }), 0);
    EXPECT_LT(x(warlock), stopX);
    // At speed 120 it covers 4 units a frame, so it can pass its line by less than 4 before it
    // notices. The tiny extra allows for rounding.
    EXPECT_GT(x(warlock), stopX - 120 * kStep - 1e-9);
    const double stood = x(warlock);
    for (int i = 0; i < 300; ++i) {
        app->frames(1);
        const std::string now = stateOf(warlock);
        ASSERT_TRUE(now == "waitToHeal" || now == "heal" || now == "freeze" || now == "attack") << now;
    }
    EXPECT_DOUBLE_EQ(x(warlock), stood);
}

// A spell gives 4 health, cut off at the maximum: 5 becomes 9, but 8 becomes 10 and not 12. The
// warlock itself stays at 1 in every case, which shows that it does not choose itself even as the
// worst wounded.
TEST_F(Variant, TheWarlockHealsOnlyAWoundedLivingAttackerOtherThanItselfOrTheBoss) {
    struct Case {
        const char* what;
        const char* type;
        double health;  // of 10
        bool dead;
        double healed;
    };
    const Case cases[] = {
        {"a wounded goblin, by 4", "goblin1", 5, false, 9},
        {"never above its maximum", "goblin1", 8, false, 10},
        {"not one at full health", "goblin1", 10, false, 10},
        {"not a dead one", "goblin1", 5, true, 5},
        {"not the boss", "boss", 5, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startField();
        PlayerBunny::instance->changeState("frozen");  // so the warlock only heals
        const EntityPtr warlock = spawn(650, 300, {}, "mageBeast");
        health(warlock).curHealth = 1;  // wounded itself
        const EntityPtr patient = spawn(700, 200, {}, c.type);
        health(patient).maxHealth = 10;
        health(patient).curHealth = c.health;
        if (c.dead) attacker(patient).setState("dead");
        app->frames(1);
        // Entering the state casts the spell at once: the healths are read without another frame
        // in between.
        attacker(warlock).setState("heal");
        EXPECT_DOUBLE_EQ(health(patient).curHealth, c.healed);
        EXPECT_DOUBLE_EQ(health(warlock).curHealth, 1);
        // "success1" must appear exactly when the patient gained health. The comparison needs
        // startField to begin the count anew, since the cases without healing follow two that
        // heal.
        EXPECT_EQ(count("success1") > 0, c.healed != c.health);
    }
}

TEST_F(Variant, TheWarlockFiresAFreezingBoltAtThePlayerButNeverWhileThePlayerIsFrozen) {
    startField();
    const EntityPtr warlock = spawn(650, 300, {}, "mageBeast");
    attacker(warlock).setState("freeze");
    EXPECT_EQ(label(warlock), "pre_attack");
    // The bolt leaves some time after the state begins, once "pre_attack" has been shown, so up to
    // three seconds are allowed.
    ASSERT_GE(framesUntil([&] { return !withPrefab("bullet_bfg").empty(); }, 90), 0);
    const EntityPtr bolt = withPrefab("bullet_bfg").front();
    EXPECT_EQ(count("onfire"), 1u);
    EXPECT_TRUE(facingRight(bolt));
    EXPECT_DOUBLE_EQ(scriptOf<Bullet>(bolt)->life, 20);
    const auto& body = bolt->get<brenvale::components::RigidBody>()->body;
    const auto v = brenvale::utils::PhysicsOperations::getWorld().velocity(body);
    // The speed is checked over both axes because the bolt is aimed at the player and may have a
    // vertical part. The negative x below says that it flies left.
    EXPECT_NEAR(std::hypot(v.x, v.y), 300, 1e-6);
    EXPECT_LT(v.x, 0);

    // While the player stays frozen the warlock only heals: 20 s, some ten spells, without a bolt.
    startField();
    const EntityPtr other = spawn(650, 300, {}, "mageBeast");
    for (int i = 0; i < 600; ++i) {
        // The player can leave "frozen" during the 20 seconds, so it is put back before the next
        // frame runs and the warlock does not find it free.
        if (PlayerBunny::instance->getState() != "frozen") PlayerBunny::instance->changeState("frozen");
        app->frames(1);
        ASSERT_NE(stateOf(other), "freeze");
    }
    EXPECT_TRUE(withPrefab("bullet_bfg").empty());
}

// The damage of the hit decides, not the weapon: the same pistol prefab is absorbed at 1 and gets
// through at 3. The cases leave open where between 1.5 and 3 the limit lies.
TEST_F(Variant, TheKnightShieldsAfterAKnockBackAndOnlyStrongHitsGetThroughItsShield) {
    struct Case {
        const char* what;
        const char* prefab;
        double damage;
        bool hurts;
    };
    const Case cases[] = {
        {"a pistol bullet is absorbed", "bullet_pistol", 1, false},
        {"a submachine-gun bullet is absorbed", "bullet_uzi", 1.5, false},
        {"a pistol critical gets through", "bullet_pistol", 3, true},
        {"a cannonball gets through", "bullet_cannon", 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startField();
        const EntityPtr knight = hardy("deathKnight");
        knockBackAndWait(knight, "shield");
        EXPECT_FALSE(facingRight(knight));
        EXPECT_EQ(label(knight), "shield");
        auto& script = *scriptOf<DeathKnight>(knight);
        EXPECT_GE(script.shieldTime(), 3);
        const double before = health(knight).curHealth;
        attacker(knight).bulletCollision(hitter(c.prefab, c.damage));
        // Every hit renews the shield for 2 to 4 s.
        EXPECT_GE(script.shieldTime(), 2);
        EXPECT_LT(script.shieldTime(), 4);
        // The knock-back has already cost 1 of the 100, so a critical of 3 takes the knight from
        // 99 to 96, and an absorbed bullet leaves it at 99. The direct hit of 2 at the end gives
        // 94 or 97.
        EXPECT_DOUBLE_EQ(health(knight).curHealth, c.hurts ? before - c.damage : before);
        // A strong hit knocks it back, and it shields again, facing the player.
        if (c.hurts) {
            EXPECT_EQ(stateOf(knight), "damage");
            ASSERT_GE(framesUntil([&] { return stateOf(knight) == "shield"; }, 60), 0);
        }
        // Damage straight to its Health is not stopped.
        hit(knight, 2);
        EXPECT_DOUBLE_EQ(health(knight).curHealth, (c.hurts ? before - c.damage : before) - 2);
    }
}

// What the knight was doing before the knock-back has to survive both the knock-back and the
// shield: one that was returning empty goes on returning and does not walk in again.
TEST_F(Variant, TheKnightDropsItsShieldAfterThreeToSixSecondsAndGoesOnItsWay) {
    struct Case {
        const char* what;
        bool returning;
        const char* after;
    };
    for (const Case& c : {Case{"walking in", false, "walk"}, Case{"returning empty", true, "returnEmpty"}}) {
        SCOPED_TRACE(c.what);
        startField();
        const EntityPtr knight = hardy("deathKnight");
        if (c.returning) attacker(knight).setState("returnEmpty");
        knockBackAndWait(knight, "shield");
        // Three to six seconds are 90 to 180 frames, and one more may pass before the change is
        // seen. If the shield stayed up for all 300 frames, framesUntil would give a negative
        // number and the lower bound would fail.
        const int shielded = 1 + framesUntil([&] { return stateOf(knight) != "shield"; }, 300);
        EXPECT_GE(shielded, 90);
        EXPECT_LE(shielded, 181);
        EXPECT_EQ(stateOf(knight), c.after);
    }
    // A fleeing knight takes no bullet damage.
    startField();
    const EntityPtr knight = hardy("deathKnight");
    attacker(knight).flee();
    attacker(knight).bulletCollision(hitter("bullet_pistol", 3));
    EXPECT_DOUBLE_EQ(health(knight).curHealth, 100);
}

// What counts as behind follows from the rider's state: walking in, it faces the shots; carrying a
// vegetable off to the right, it turns its back to them. The same bullet of 1 costs 1 health in
// the first case and 2 in the second.
TEST_F(Variant, TheRiderIsNeverKnockedBackFromTheFrontAndTakesDoubleFromBehind) {
    struct Case {
        const char* what;
        bool fromBehind;
        double lost;
        const char* after;
    };
    const Case cases[] = {
        {"walking in: hurt, not knocked back", false, 1, "walk"},
        {"carrying off: double and knocked back", true, 2, "damageOnReturn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startField();
        const EntityPtr rider = hardy("rider");
        if (c.fromBehind) {
            ASSERT_TRUE(attacker(rider).getGardenObject(lyingVegetable(450, 300)));
            ASSERT_GE(framesUntil([&] { return stateOf(rider) == "return"; }), 0);
        }
        const EntityPtr bullet = hitter("bullet_pistol", 1);
        attacker(rider).bulletCollision(bullet);
        EXPECT_DOUBLE_EQ(health(rider).curHealth, 100 - c.lost);
        EXPECT_EQ(stateOf(rider), c.after);
        // The doubling must not be left behind on the bullet, whose own damage still reads 1 after
        // the hit.
        EXPECT_DOUBLE_EQ(scriptOf<Bullet>(bullet)->damage, 1);
        EXPECT_FALSE(played("damageText"));
    }
}

TEST_F(Variant, AStrongHitFromTheFrontKnocksTheRiderOutForThreeSeconds) {
    startField();
    const EntityPtr rider = hardy("rider");
    // From the front a hit of 1 only hurts the rider, as the test before shows; this one of 3
    // knocks it out and costs its plain 3, without doubling.
    attacker(rider).bulletCollision(hitter("bullet_pistol", 3));
    EXPECT_EQ(stateOf(rider), "ko");
    EXPECT_DOUBLE_EQ(health(rider).curHealth, 97);
    // Knocked out it refuses lying vegetables, the hedgehog does not stun it, the bear leaves it.
    EXPECT_FALSE(attacker(rider).getGardenObject(lyingVegetable(450, 300)));
    attacker(rider).sonicSteal();
    EXPECT_EQ(stateOf(rider), "ko");
    std::vector<std::string> labels{label(rider)};
    // The condition also records the labels as it is evaluated, adding one only when it differs
    // from the last. It does so before testing the state, so the label that comes with the end of
    // "ko" is still caught.
    const int down = 1 + framesUntil(
                             [&] {
                                 if (labels.back() != label(rider)) labels.push_back(label(rider));
                                 return stateOf(rider) != "ko";
                             },
                             300);
    // Three seconds are 90 frames, and the change is seen one frame later at the earliest.
    EXPECT_GE(down, 91);
    EXPECT_EQ(stateOf(rider), "walk");
    // Down once the knock-out has played, up once the three seconds are over.
    EXPECT_EQ(labels, (std::vector<std::string>{"ko", "down", "up", "walk"}));

    // A front critical that kills still leaves it knocked out, alive with what it has left.
    startField();
    const EntityPtr weak = hardy("rider");
    // With 2 health left, the hit of 3 would be enough to kill it.
    health(weak).curHealth = 2;
    attacker(weak).bulletCollision(hitter("bullet_pistol", 3));
    EXPECT_EQ(stateOf(weak), "ko");
    EXPECT_TRUE(inEngine(weak));
}

}  // namespace
}  // namespace day_test
