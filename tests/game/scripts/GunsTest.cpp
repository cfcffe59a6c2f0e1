// The five guns at their first and last upgrade: rate of fire, the day's ammunition, damage.
#include <gtest/gtest.h>

#include "DayFixture.h"
#include "brenvale/components/SpriteRenderer.h"
#include "game/scripts/BFG.h"
#include "game/scripts/Bullet.h"
#include "game/scripts/Cannon.h"
#include "game/scripts/Pistol.h"
#include "game/scripts/Shotgun.h"

namespace day_test {
namespace {

using game::scripts::Bullet;
using game::scripts::Weapon;

class GunsTest : public DayTest {
protected:
    // A day in play owning the one gun (and the pistol) at the level, the waves stopped.
    static Weapon& own(size_t gun, int32_t level) {
        startDay([&](PlayerRecord& r) {
            r.setCurDay(1);
            r.setGun(gun, level);
        });
        playUntilIdle();
        BrenApp::instance->collectEntity(LevelStateScript::pWaveCommander);
        app->frames(1);
        const std::string name = PlayerBunny::instance->gunsLoop().back();
        return *scriptOf<Weapon>(PlayerBunny::instance->gunEntities().at(name));
    }
    // Fires every tick, as a held touch does, and gives the frames at which shots left.
    static std::vector<int> holdFire(Weapon& gun, int frames) {
        std::vector<int> shots;
        std::string before = gun.getState();
        for (int f = 0; f < frames; ++f) {
            gun.fire({});
            if (gun.getState() == "shoot" && before != "shoot") shots.push_back(f);
            app->frames(1);
            before = gun.getState();
        }
        return shots;
    }
    static std::vector<double> damages(const std::string& prefab) {
        std::vector<double> out;
        for (const auto& e : withPrefab(prefab)) out.push_back(scriptOf<Bullet>(e)->damage);
        return out;
    }
};

TEST_F(GunsTest, RateAmmunitionAndDamageAtTheFirstAndLastUpgrade) {
    struct Case {
        const char* what;
        size_t gun;
        int32_t level;
        int interval;  // frames from one shot to the next while fire is held
        int32_t ammo;  // the day's shots at the start; the pistol's 20 are never spent
        const char* prefab;
        double damage;
    };
    const Case cases[] = {
        {"pistol, first row: 0.4 s", 0, 1, 13, 20, "bullet_pistol", 1},
        {"pistol, last row: 0.3 s", 0, 6, 10, 20, "bullet_pistol", 1},
        {"submachine gun, first row: 0.1 s", 1, 1, 4, 40, "bullet_uzi", 1.5},
        {"submachine gun, last row", 1, 6, 4, 80, "bullet_uzi", 1.5},
        {"ray gun, first row: 1 s", 4, 1, 31, 10, "", 10},
        {"ray gun, last row", 4, 6, 31, 20, "", 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Weapon& gun = own(c.gun, c.level);
        EXPECT_EQ(status().ammo(c.gun), c.ammo);
        const std::vector<int> shots = holdFire(gun, 2 * c.interval + 1);
        ASSERT_GE(shots.size(), 2u);
        EXPECT_EQ(shots[1] - shots[0], c.interval);
        // Every shot but the pistol's spends one of the day's shots at once.
        EXPECT_EQ(status().ammo(c.gun), c.gun == 0 ? c.ammo : c.ammo - static_cast<int32_t>(shots.size()));
        if (*c.prefab) {
            for (const double d : damages(c.prefab))
                EXPECT_TRUE(d == c.damage || (c.gun == 0 && d == Bullet::kCriticalDamage)) << d;
        } else {
            EXPECT_EQ(dynamic_cast<game::scripts::BFG&>(gun).damage(), c.damage);
        }
    }
}

TEST_F(GunsTest, ThePistolReloadsAfterEachClipForTheWholeDay) {
    auto& pistol = dynamic_cast<game::scripts::Pistol&>(own(0, 1));
    const std::vector<int> shots = holdFire(pistol, 200);
    // Five shots 13 frames apart, then the reload animation before the sixth.
    ASSERT_GE(shots.size(), 7u);
    EXPECT_EQ(shots[4] - shots[0], 4 * 13);
    EXPECT_GT(shots[5] - shots[4], 13);
    EXPECT_EQ(shots[6] - shots[5], 13);
    EXPECT_EQ(status().ammo(0), 20);
}

TEST_F(GunsTest, AGunWithoutShotsStaysIdleAndTheEmptySubmachineGunDoesNotReload) {
    Weapon& uzi = own(1, 1);
    status().setAmmo(1, 1);
    EXPECT_EQ(holdFire(uzi, 40).size(), 1u);
    EXPECT_EQ(uzi.getState(), "idle");
    EXPECT_EQ(status().ammo(1), 0);
}

TEST_F(GunsTest, TheShotgunFansItsPelletsAndReloadsAfterAShotThatLeavesShots) {
    auto& shotgun = dynamic_cast<game::scripts::Shotgun&>(own(2, 1));
    std::vector<double> recoil;
    shotgun.fire([&](double time, double force, bool) { recoil = {time, force}; });
    EXPECT_EQ(recoil, (std::vector<double>{6, 250}));
    EXPECT_EQ(status().ammo(2), 19);
    const auto pellets = withPrefab("bullet_shotgun");
    ASSERT_EQ(pellets.size(), 6u);
    std::vector<double> lives;
    for (const auto& p : pellets) {
        lives.push_back(scriptOf<Bullet>(p)->life);
        EXPECT_EQ(scriptOf<Bullet>(p)->damage, 1.5);
        // Invisible the moment it leaves the gun.
        EXPECT_EQ(p->get<brenvale::components::SpriteRenderer>()->alpha, 0);
    }
    // The middle pellet lives the whole 0.7 s, the first a fifth of it.
    EXPECT_NEAR(lives.front(), 0.14, 1e-9);
    EXPECT_NEAR(lives[3], 0.7, 1e-9);
    // The delay of the prefab's 4 frames lasts 5 ticks, then the reload.
    EXPECT_EQ(framesUntil([&] { return shotgun.getState() != "shoot"; }), 5);
    EXPECT_EQ(shotgun.getState(), "reload");
    EXPECT_FALSE(shotgun.canSwitch());
    EXPECT_GT(framesUntil([&] { return shotgun.getState() == "idle"; }), 0);

    // The shell that spends the last shot returns the gun to idle at its first tick.
    status().setAmmo(2, 1);
    shotgun.fire({});
    app->frames(1);
    EXPECT_EQ(shotgun.getState(), "idle");
}

TEST_F(GunsTest, TheCannonsBallCarriesTheRowsDamageAndSplash) {
    struct Case {
        int32_t level;
        double damage;
    };
    for (const Case c : {Case{1, 10}, Case{6, 20}}) {
        SCOPED_TRACE(c.level);
        auto& cannon = dynamic_cast<game::scripts::Cannon&>(own(3, c.level));
        EXPECT_EQ(status().ammo(3), 10);
        cannon.fire({});
        const auto balls = withPrefab("bullet_cannon");
        ASSERT_EQ(balls.size(), 1u);
        EXPECT_EQ(scriptOf<Bullet>(balls[0])->damage, c.damage);
        EXPECT_EQ(scriptOf<Bullet>(balls[0])->area, 50);
        // It keeps the prefab's hundred seconds.
        EXPECT_EQ(scriptOf<Bullet>(balls[0])->life, 100);
        EXPECT_TRUE(cannon.canSwitch());
    }
}

}  // namespace
}  // namespace day_test
