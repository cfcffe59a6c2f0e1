/*
 * Covers the two ways an effect comes into being: a request by name through addSFX, which waits in
 * a queue until a frame runs, and a direct call of an fxMethod_ function, which creates its
 * particles before it returns. Tests of the first way therefore step frames before they count
 * particles, while tests of the second count or read them at once. The catalogue tests tie the two
 * together, since a listed name with "fxMethod_" in front must be a key of methods().
 */
#include "game/systems/custom/SpecialFXSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "FXFixture.h"
#include "brenvale/scripts/ScriptHooks.h"

namespace fx_test {
namespace {

using game::systems::custom::SpecialFXSystem;

class SpecialFX : public FXTest {};

TEST_F(SpecialFX, EffectSpawnsAtTheNextTweenUpdateNeverInsideTheCall) {
    SpecialFXSystem::addSFX("crit", 40, 60);
    EXPECT_TRUE(particles().empty());
    frames(1);
    const auto spawned = particles();
    ASSERT_EQ(spawned.size(), 1u);
    // Spawned before the tick, then moved once by the particle update of that same frame.
    const auto& t = *spawned[0]->get<Transform>();
    EXPECT_DOUBLE_EQ(t.x, 40);
    // With velY −50 and a step of 1/30 s, one update takes y from 60 to about 58.33. A spawn after
    // the particle update would leave it at 60.
    EXPECT_NEAR(t.y, 60 - 50 * BrenApp::timeStep, 1e-9);
}

TEST_F(SpecialFX, ScriptsReachTheCatalogueThroughTheirHook) {
    // ASSERT rather than EXPECT: the test must stop here if the hook is unset, because the next
    // line calls it.
    ASSERT_TRUE(brenvale::scripts::ScriptHooks::addSFX);
    brenvale::scripts::ScriptHooks::addSFX("crit", 1, 2);
    frames(1);
    EXPECT_EQ(particles().size(), 1u);
}

TEST_F(SpecialFX, NamesWithoutEffectDoNothing) {
    // The last name is a real key of methods(), but addSFX takes the name without its prefix, so
    // the full method name finds nothing either.
    for (const char* name : {"none", "", "noSuchEffect", "fxMethod_crit"})
        SpecialFXSystem::addSFX(name, 0, 0);
    frames(2);
    EXPECT_TRUE(particles().empty());
}

// Equal requests are not merged: two explosions of 9 particles each give 18.
TEST_F(SpecialFX, EveryRequestIsServedAtThePositionOfItsCall) {
    SpecialFXSystem::addSFX("explosion", 10, 20);
    SpecialFXSystem::addSFX("explosion", 10, 20);
    frames(1);
    EXPECT_EQ(particles().size(), 18u);
}

// Served, "buy" would give 9 particles. The state changes before any frame runs, so the request is
// still waiting when it is dropped.
TEST_F(SpecialFX, StateChangeDropsPendingRequests) {
    SpecialFXSystem::addSFX("buy", 0, 0);
    app->changeState("test");
    frames(2);
    EXPECT_TRUE(particles().empty());
}

// The same failure shows in two ways: a direct call throws to its caller, while a queued request
// must not let the exception out of the frame loop.
TEST_F(SpecialFX, EffectWithoutParticlePrefabFailsQuietlyWhenServed) {
    loadPrefabs("<prefabs/>");
    EXPECT_THROW(SpecialFXSystem::fxMethod_crit(0, 0), std::runtime_error);
    SpecialFXSystem::addSFX("crit", 0, 0);
    EXPECT_NO_THROW(frames(1));
    EXPECT_TRUE(particles().empty());
}

// The prefab has one precached entity but lacks components the effect needs, so the call fails
// after the prefab was found. A lastID of 0 afterwards means that the failed call holds no entity
// of the pool.
TEST_F(SpecialFX, IncompleteParticlePrefabIsNotLeftTakenOut) {
    loadPrefabs(R"(<prefabs><prefab>
        <component cclass="brenvale.components::Prefab" name="genericFXSource" precache="1"/>
        <component cclass="brenvale.components::Transform"/>
      </prefab></prefabs>)");
    EXPECT_THROW(SpecialFXSystem::fxMethod_crit(0, 0), std::runtime_error);
    EXPECT_EQ(BrenApp::prefabManager->pool().at("genericFXSource").lastID, 0);
}

// The 21 names are the twenty effects plus "none", which is skipped in the loop because it stands
// for no effect. A new effect changes this count and needs its own row in EffectCounts.
TEST_F(SpecialFX, NamesListedForChoiceAreNoneAndTheTwentyEffectsSorted) {
    const auto names = SpecialFXSystem::effectNames();
    EXPECT_EQ(names.size(), 21u);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_THAT(names, ::testing::Contains("none"));
    for (const auto& name : names)
        if (name != "none") {
            EXPECT_TRUE(SpecialFXSystem::methods().contains("fxMethod_" + name)) << name;
        }
}

struct CountCase {
    const char* effect;
    size_t particles;
};

class EffectCounts : public FXTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(EffectCounts, SpawnsItsParticlesAtOnce) {
    const auto& c = GetParam();
    // at() throws for an unknown key, so a misspelt effect fails its case instead of adding an
    // empty entry.
    SpecialFXSystem::methods().at(std::string("fxMethod_") + c.effect)(100, 200);
    EXPECT_EQ(particles().size(), c.particles);
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, EffectCounts,
    ::testing::Values(CountCase{"explosion", 9}, CountCase{"killStone", 5}, CountCase{"shotgunMuzzle", 1},
                      CountCase{"uziMuzzle", 1}, CountCase{"pistolMuzzle", 1}, CountCase{"cannonMuzzle", 1},
                      CountCase{"teleport", 1}, CountCase{"smoking", 5}, CountCase{"shotgunShell", 1},
                      CountCase{"pistolShell", 1}, CountCase{"bfgShell", 1}, CountCase{"pistolClip", 1},
                      CountCase{"smgClip", 1}, CountCase{"heal", 4}, CountCase{"collectVeg", 5},
                      CountCase{"crit", 1}, CountCase{"damageText", 1}, CountCase{"freeze", 5},
                      CountCase{"buy", 9}, CountCase{"wallCollapse", 40}),
    [](const auto& info) { return std::string(info.param.effect); });

// No frame runs between the call and the checks, so these are the values as set at creation,
// before any update moves or fades the particle. The timer still equals the whole life of 0.6 s.
TEST_F(SpecialFX, ParticleTakesTheMakersValues) {
    SpecialFXSystem::fxMethod_crit(30, 40);
    const auto e = particles().at(0);
    const auto& p = *e->get<Particle>();
    EXPECT_DOUBLE_EQ(e->get<Transform>()->x, 30);
    EXPECT_DOUBLE_EQ(e->get<Transform>()->y, 40);
    EXPECT_EQ(e->get<SpriteRenderer>()->layer->value(), 8);
    EXPECT_DOUBLE_EQ(p.life, 6 * 0.1);
    EXPECT_DOUBLE_EQ(p.timer, p.life);
    EXPECT_DOUBLE_EQ(p.velY, -50);
    EXPECT_DOUBLE_EQ(p.startOpacity, 1);
    EXPECT_DOUBLE_EQ(p.endOpacity, 0);
    EXPECT_EQ(p.updateMethod, &game::systems::custom::ParticleEmitterSystem::updateParticle_default);
}

// Rotation and velocity are drawn at random, so only their ranges can be checked. Upward is
// negative y, hence velY at most −300.
TEST_F(SpecialFX, ShellsTumbleToAStopUnderGravityThatGrowsByItself) {
    SpecialFXSystem::fxMethod_shotgunShell(0, 0);
    const auto& p = *particles().at(0)->get<Particle>();
    EXPECT_DOUBLE_EQ(p.gravY, 600);
    EXPECT_DOUBLE_EQ(p.jerkY, 600);
    EXPECT_GE(p.startRotation, 30);
    EXPECT_LT(p.startRotation, 60);
    EXPECT_DOUBLE_EQ(p.endRotation, 0);
    EXPECT_GE(p.velX, 0);
    EXPECT_LE(p.velY, -300);
}

TEST_F(SpecialFX, TossedStonesFlyUpwardWithinFortyFiveDegreesAndShrinkByTheirDraw) {
    SpecialFXSystem::fxMethod_killStone(0, 0);
    const auto all = particles();
    // Starts at 1 because the first of the five particles is not a tossed stone and does not
    // follow these rules.
    for (size_t i = 1; i < all.size(); ++i) {
        const auto& p = *all[i]->get<Particle>();
        EXPECT_LT(p.velY, 0);
        // At most 45° from straight up means that the sideways speed never exceeds the upward one;
        // the small margin absorbs rounding at exactly 45°.
        EXPECT_LE(std::abs(p.velX), -p.velY + 1e-9);
        const double speed = std::hypot(p.velX, p.velY);
        EXPECT_GE(speed, 200);
        EXPECT_LT(speed, 900);
        // One draw r sets both ends: start 1.3 − r/2, end 1 − r.
        const double r = 1 - p.endScaleX;
        // For example an end scale of 0.6 gives r = 0.4 and so a start scale of 1.3 − 0.2 = 1.1.
        // Two separate draws would break this link.
        EXPECT_NEAR(p.startScaleX, 1.3 - r / 2, 1e-12);
        EXPECT_DOUBLE_EQ(p.gravY, 900);
    }
}

// The heights are 100 + 300/k for k from 8 down to 1, so 150 is k = 6 and 400 is k = 1. A y of
// −1000 would shift them visibly if it were used. The puffs are picked out of the 40 particles by
// their velX of 10, and the multiset makes the order of spawning irrelevant.
TEST_F(SpecialFX, WallCollapsePuffsStandAtFixedHeightsWhateverTheY) {
    SpecialFXSystem::fxMethod_wallCollapse(300, -1000);
    std::multiset<double> puffs;
    for (const auto& e : particles())
        if (e->get<Particle>()->velX == 10) puffs.insert(e->get<Transform>()->y);
    const std::multiset<double> expected = {
        100 + 300.0 / 8, 100 + 300.0 / 7, 150, 100 + 300.0 / 5, 175, 200, 250, 400};
    EXPECT_EQ(puffs, expected);
}

}  // namespace
}  // namespace fx_test
