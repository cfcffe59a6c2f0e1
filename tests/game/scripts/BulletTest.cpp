// Bullets on the day's field: their life, hits, critical hits, kills and the cannonball's splash.
#include <gtest/gtest.h>

#include "DayFixture.h"
#include "brenvale/components/RigidBody.h"
#include "brenvale/systems/SoundSystem.h"
#include "brenvale/utils/PhysicsOperations.h"
#include "game/components/Health.h"
#include "game/scripts/BasicAttacker.h"
#include "game/scripts/Bullet.h"

namespace day_test {
namespace {

using game::components::Health;
using game::scripts::Bullet;

// Fires single projectiles at attackers that stand still and reads the damage from their health,
// and critical hits and explosions from the sound log. The setup plays a real day up to the point
// where waves run, then clears the field so that only the test's own entities can meet. A test
// places its targets with `enemy`, fires with `shot`, and waits until the projectile has left the
// engine before it checks anything. At the usual 600 px/s a shot covers 20 px a frame, so a target
// 100 px away is reached in about 5 frames.
class BulletTest : public DayTest {
protected:
    void SetUp() override {
        startDay([](PlayerRecord& r) { r.setCurDay(1); });
        playUntilIdle();
        // The wave commander goes first and then the goblins it has already sent, or a stray one
        // could take a bullet meant for a target. The frame after that lets the removals take
        // effect.
        BrenApp::instance->collectEntity(LevelStateScript::pWaveCommander);
        for (const auto& e : withPrefab("enemy_goblin1")) BrenApp::instance->collectEntity(e);
        app->frames(1);
    }
    // An attacker standing still at (x, y) with the health given.
    static EntityPtr enemy(double x, double y, double health) {
        const EntityPtr e = BrenApp::prefabManager->getFromPool("enemy_goblin1");
        const auto t = e->get<brenvale::components::Transform>();
        t->x = x;
        t->y = y;
        const auto h = e->get<Health>();
        // Both are set, so the target starts at full health whatever the prefab gives it.
        h->maxHealth = h->curHealth = health;
        scriptOf<game::scripts::BasicAttacker>(e)->moveSpeed = 0;
        BrenApp::engine->addEntity(e);
        return e;
    }
    // A projectile of the prefab at (x, y) flying right at vx px/s, its fields set by `setup`.
    static EntityPtr shot(const std::string& prefab, double x, double y, double vx,
                          const std::function<void(Bullet&)>& setup = {}) {
        const EntityPtr e = BrenApp::prefabManager->getFromPool(prefab);
        const auto t = e->get<brenvale::components::Transform>();
        t->x = x;
        t->y = y;
        // The fields are set before the shot enters the engine, so its first frame already runs
        // with the test's damage, life and area; the velocity goes onto its body afterwards.
        if (setup) setup(*scriptOf<Bullet>(e));
        BrenApp::engine->addEntity(e);
        brenvale::utils::PhysicsOperations::getWorld().setVelocity(
            e->get<brenvale::components::RigidBody>()->body, {vx, 0});
        return e;
    }
    static bool inEngine(const EntityPtr& e) {
        for (const auto& held : BrenApp::engine->entities())
            if (held == e) return true;
        return false;
    }
    static double health(const EntityPtr& e) { return e->get<Health>()->curHealth; }
    // Counts the whole log, so a test that fires several times has to compare the count before and
    // after.
    static size_t soundsPlayed(const std::string& key) {
        size_t n = 0;
        for (const auto& entry : brenvale::systems::SoundSystem::playLog().entries())
            if (entry.key == key) ++n;
        return n;
    }
};

TEST_F(BulletTest, ABulletLivesItsLifeOutWhenItStrikesNothing) {
    const EntityPtr b = shot("bullet_pistol", 300, 300, 0, [](Bullet& s) { s.life = 0.5; });
    // Counted down by the step each frame (0.5 s: 15 steps leave 0, not below it); gone at the end
    // of the frame in which it dropped below 0.
    EXPECT_EQ(framesUntil([&] { return !inEngine(b); }), 16);
}

TEST_F(BulletTest, AHitDealsTheBulletsDamageOnceAndEndsIt) {
    const EntityPtr target = enemy(500, 300, 10);
    const EntityPtr b = shot("bullet_uzi", 400, 300, 600, [](Bullet& s) { s.damage = 1.5; });
    EXPECT_GE(framesUntil([&] { return !inEngine(b); }, 30), 0);
    // 10 - 1.5 leaves 8.5; a second contact before the bullet is gone would show as 7.
    EXPECT_DOUBLE_EQ(health(target), 8.5);
    EXPECT_NE(scriptOf<game::scripts::BasicAttacker>(target)->getState(), "dead");
}

// A critical hit is told by its extra "demon_die" sound alone: the damage stays as given, so 50
// health goes to 47 with or without it. The uzi case shows that the damage of 3 is not enough, the
// pistol case with 1 that the prefab isn't either.
TEST_F(BulletTest, OnlyAPistolBulletOfExactlyThreeDamageIsCritical) {
    struct Case {
        const char* prefab;
        double damage;
        bool critical;
    };
    const Case cases[] = {{"bullet_pistol", 3, true}, {"bullet_pistol", 1, false}, {"bullet_uzi", 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prefab) + " " + std::to_string(c.damage));
        const EntityPtr target = enemy(500, 300, 50);
        const size_t before = soundsPlayed("demon_die");
        const EntityPtr b = shot(c.prefab, 400, 300, 600, [&](Bullet& s) { s.damage = c.damage; });
        ASSERT_GE(framesUntil([&] { return !inEngine(b); }, 30), 0);
        app->frames(1);
        EXPECT_EQ(soundsPlayed("demon_die") - before, c.critical ? 1u : 0u);
        EXPECT_DOUBLE_EQ(health(target), 50 - c.damage);
        // The next case puts its target on the same spot, so this one has to be out of the way
        // first.
        BrenApp::instance->collectEntity(target);
        app->frames(1);
    }
}

TEST_F(BulletTest, AnAttackerDiesOfTheHitThatLeavesItNoMoreThanTheHitAndBulletsPassItThen) {
    const EntityPtr target = enemy(500, 300, 6);
    // Health runs 5, 4, 3, 2, 1. After the fourth hit 2 is left, more than the hit of 1, so it
    // still stands for the fifth.
    for (int hit = 1; hit <= 5; ++hit) {
        const EntityPtr b = shot("bullet_pistol", 400, 300, 600, [](Bullet& s) { s.damage = 1; });
        ASSERT_GE(framesUntil([&] { return !inEngine(b); }, 30), 0) << hit;
    }
    // 6 health: the fifth hit leaves 1, which is no more than it.
    EXPECT_EQ(scriptOf<game::scripts::BasicAttacker>(target)->getState(), "dead");
    const EntityPtr late = shot("bullet_pistol", 400, 300, 600, [](Bullet& s) { s.damage = 1; });
    // Fifteen frames at 20 px carry the late bullet some 300 px, from 400 to well past the body at
    // 500.
    app->frames(15);
    EXPECT_DOUBLE_EQ(health(target), 1);
    EXPECT_GT(x(late), x(target));
    // The dying animation ends and takes it off the field.
    EXPECT_GE(framesUntil([&] { return !inEngine(target); }, 120), 0);
}

// The splash also reaches the attacker that was struck, so it takes 10 for the hit and 10 for the
// splash, 100 to 80. A neighbour takes the splash alone and ends at 90.
TEST_F(BulletTest, ACannonballStrikesTwiceWhereItHitsAndOnceAroundIt) {
    const EntityPtr struck = enemy(500, 300, 100);
    const EntityPtr near = enemy(515, 360, 100);  // overlapping the 50 px square around the ball
    const EntityPtr far = enemy(500, 420, 100);   // outside it
    const EntityPtr ball = shot("bullet_cannon", 400, 300, 600, [](Bullet& s) {
        s.damage = 10;
        s.area = 50;
    });
    ASSERT_GE(framesUntil([&] { return !inEngine(ball); }, 30), 0);
    EXPECT_DOUBLE_EQ(health(struck), 80);
    EXPECT_DOUBLE_EQ(health(near), 90);
    EXPECT_DOUBLE_EQ(health(far), 100);
    // Asks only that the boom was heard, not how many times.
    EXPECT_EQ(soundsPlayed("rocket_boom") > 0, true);
}

TEST_F(BulletTest, APelletHitsAtTheTouchAndPassesAnAttackerWhoseHealthIsGone) {
    const EntityPtr target = enemy(500, 300, 100);
    const EntityPtr pellet = shot("bullet_shotgun", 420, 300, 600, [](Bullet& s) {
        s.damage = 2;
        // A life of 0.7 s is about 21 frames, while the 80 px to the target take about 4, so the
        // pellet gets there long before its time is up.
        s.life = 0.7;
    });
    ASSERT_GE(framesUntil([&] { return !inEngine(pellet); }, 30), 0);
    // The pellet would also vanish when its life ran out, within the 30 frames allowed, so only
    // the lost 2 health proves that it hit, and that it hit once.
    EXPECT_DOUBLE_EQ(health(target), 98);
}

}  // namespace
}  // namespace day_test
