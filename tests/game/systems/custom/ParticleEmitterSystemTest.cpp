/*
 * Runs particles and emitters for a counted number of frames and checks their motion, fading,
 * lifetime and spawn times. Some particles come straight from the effect catalogue; others come
 * from an emitter whose preset options the fixture fills in and a test then overrides. The step is
 * 1/30 second, and life is given in tenths of a second, so many tests set life to 100 to keep
 * particles alive for ten seconds while they count or measure them.
 */
#include "game/systems/custom/ParticleEmitterSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "FXFixture.h"
#include "brenvale/utils/MathOperations.h"
#include "game/components/ParticleEmitter.h"
#include "support/CaseNames.h"

namespace fx_test {
namespace {

using game::components::ParticleEmitter;
using game::systems::custom::ParticleEmitterSystem;
using game::systems::custom::SpecialFXSystem;

// Adds emitter set-up and access to a single particle. The two accessors return references into
// components, which are good only while the particle's entity keeps them.
class Particles : public FXTest {
protected:
    // An emitter on a sprite at (100, 100), its preset's options given on top of the defaults.
    std::shared_ptr<ParticleEmitter> addEmitter(
        const std::string& preset, std::initializer_list<std::pair<const char*, double>> options = {}) {
        auto emitter = std::make_shared<ParticleEmitter>();
        emitter->preset->name = preset;
        emitter->preset->options = ParticleEmitterSystem::generatePresetOptions(preset);
        // Keys are not checked against the preset here, which lets a test put in an option that
        // the preset does not have.
        for (const auto& [key, value] : options) emitter->preset->options->set(key, value);
        emitterEntity = addSprite();
        emitterEntity->add(emitter);
        return emitter;
    }
    const Particle& onlyParticle() {
        const auto all = particles();
        // A wrong count is only recorded as a failure; with no particles at all, at(0) then throws
        // instead of reading past the end.
        EXPECT_EQ(all.size(), 1u);
        return *all.at(0)->get<Particle>();
    }
    const Transform& onlyTransform() { return *particles().at(0)->get<Transform>(); }

    // Belongs to the latest addEmitter call; a second call replaces it.
    EntityPtr emitterEntity;
};

TEST_F(Particles, CatalogueParticleMovesFadesAndLeavesAtTheEndOfItsLife) {
    SpecialFXSystem::fxMethod_crit(0, 100);  // 0.6 s, rising at 50 per second, fading out
    const auto e = particles().at(0);
    frames(9);
    // Nine steps are 0.3 s, half of the life: y has gone from 100 to 85 and alpha from 1 to 0.5.
    EXPECT_NEAR(e->get<Transform>()->y, 100 - 50 * 9 * BrenApp::timeStep, 1e-9);
    EXPECT_NEAR(e->get<SpriteRenderer>()->alpha, 0.5, 1e-9);
    // 6 tenths make 0.6000000000000001 s: eighteen steps leave a sliver of life.
    frames(9);
    EXPECT_TRUE(BrenApp::engine->contains(e));
    frames(1);
    EXPECT_FALSE(BrenApp::engine->contains(e));
    // The expired particle goes back to the pool, which hands out the very same entity again.
    EXPECT_EQ(BrenApp::prefabManager->getFromPool(SpecialFXSystem::kParticlePrefab), e);
}

TEST_F(Particles, GravityDoublesOverTheFirstSecond) {
    SpecialFXSystem::fxMethod_pistolShell(0, 0);
    const auto e = particles().at(0);
    frames(30);
    // gravY is a running value that the updates raise, so after thirty steps, one second, it no
    // longer holds what it started with.
    EXPECT_NEAR(e->get<Particle>()->gravY, 1200, 1e-9);
}

TEST_F(Particles, EmitterSpawnsOnItsFirstUpdateThenAfterItsDelay) {
    addEmitter("default", {{"life", 100}});
    frames(1);
    EXPECT_EQ(particles().size(), 1u);
    // The second particle must not be there after three updates but must be after five, which
    // leaves room for the default delay to end in between.
    frames(2);
    EXPECT_EQ(particles().size(), 1u);
    frames(2);
    EXPECT_EQ(particles().size(), 2u);
}

TEST_F(Particles, DelayBelowTheStepSpawnsOncePerFrame) {
    // However short the delay, one update spawns at most one particle; missed spawns are not made
    // up.
    addEmitter("default", {{"life", 100}})->spawnDelay = 1;
    frames(5);
    EXPECT_EQ(particles().size(), 5u);
}

TEST_F(Particles, OnOffPausesTheEmitterAndKeepsItsTime) {
    const auto emitter = addEmitter("default", {{"life", 100}});
    frames(1);
    const double left = emitter->timer();
    emitter->switchSignal.dispatch(emitterEntity, "on/off");
    EXPECT_FALSE(emitter->bEnabled);
    // A command the emitter does not act on must neither wake it nor touch its timer. The ten
    // frames that follow are more than the default delay needs.
    emitter->switchSignal.dispatch(emitterEntity, "directional");
    frames(10);
    EXPECT_EQ(particles().size(), 1u);
    EXPECT_EQ(emitter->timer(), left);
    emitter->switchSignal.dispatch(emitterEntity, "on/off");
    EXPECT_TRUE(emitter->bEnabled);
}

TEST_F(Particles, OptionsGiveLifeInTenthsAndJerkFromGravity) {
    // A life of 4 becomes 0.4 s. With jerkY at 0, the gravity of 300 is taken as the jerk.
    addEmitter("default", {{"life", 4}, {"gravY", 300}, {"jerkY", 0}});
    frames(1);
    const auto& p = onlyParticle();
    EXPECT_DOUBLE_EQ(p.life, 0.4);
    EXPECT_DOUBLE_EQ(p.jerkY, 300);
}

TEST_F(Particles, DirectionTurnsTheVelocityWithTheEmitter) {
    const auto emitter = addEmitter("default", {{"velX", 100}, {"life", 100}});
    emitter->bUseDirection = true;
    // A quarter turn takes the velocity (100, 0) to (0, 100). The sine and cosine leave rounding
    // errors, hence the tolerance.
    emitterEntity->get<Transform>()->rotation = 90 * brenvale::utils::MathOperations::deg2rad;
    frames(1);
    const auto& p = onlyParticle();
    EXPECT_NEAR(p.velX, 0, 1e-6);
    EXPECT_NEAR(p.velY, 100, 1e-6);
}

TEST_F(Particles, RingRandomnessNeedsARing) {
    const auto emitter = addEmitter("default", {{"startX", 5}, {"startY", -5}, {"life", 100}});
    // Only the randomness is set, not spawnRadius, so it must have no effect: the particle sits at
    // exactly 100 + 5 and 100 - 5.
    emitter->spawnRadiusRNG = 50;
    frames(1);
    EXPECT_DOUBLE_EQ(onlyTransform().x, 105);
    EXPECT_DOUBLE_EQ(onlyTransform().y, 95);
}

TEST_F(Particles, EmptyOptionsSpawnWithThePresetDefaults) {
    const auto emitter = addEmitter("default");
    // Replaces the generated options with none at all. The life of 1 s expected below equals the
    // preset's own 10 tenths.
    emitter->preset->options = std::make_shared<platform::reflect::Record>();
    frames(1);
    const auto& p = onlyParticle();
    EXPECT_DOUBLE_EQ(p.life, 1);
    EXPECT_DOUBLE_EQ(p.startScaleX, 1);
}

TEST_F(Particles, UnknownPresetOrOptionSpawnsNothingAndRestartsTheTimer) {
    const auto unknown = addEmitter("sparkle");
    const auto badOption = addEmitter("default", {{"colour", 3}});
    frames(1);
    EXPECT_TRUE(particles().empty());
    // A failed spawn restarts the timer as well, so the emitter waits out its delay before it
    // tries again.
    EXPECT_GT(unknown->timer(), 0);
    EXPECT_GT(badOption->timer(), 0);
    EXPECT_EQ(BrenApp::prefabManager->pool().at("genericFXSource").lastID, 3);
}

struct WhirlCase : support::NamedCase {
    double centripetalForce;
    double distanceAfterOneFrame;
};

class Whirl : public Particles, public ::testing::WithParamInterface<WhirlCase> {};

// The particle starts on a ring of radius 50. Measuring its distance from the centre leaves out
// the angle, so the turning does not disturb the result.
TEST_P(Whirl, MovesAFixedDistancePerFrameAndTurnsAboutItsCentre) {
    const auto& c = GetParam();
    const auto emitter = addEmitter(
        "whirpool", {{"centripetalForce", c.centripetalForce}, {"tangentVelocity", 90}, {"life", 100}});
    emitter->spawnRadius = 50;
    frames(1);
    const auto& p = onlyParticle();
    const auto& t = onlyTransform();
    EXPECT_DOUBLE_EQ(p.startX, 100);
    EXPECT_DOUBLE_EQ(p.startY, 100);
    EXPECT_NEAR(std::hypot(t.x - 100, t.y - 100), c.distanceAfterOneFrame, 1e-6);
}

// One frame moves the particle by a tenth of the force: 20 pulls it in by 2, from 50 to 48, and
// -10 pushes it out by 1, to 51.
INSTANTIATE_TEST_SUITE_P(Presets, Whirl,
                         ::testing::Values(WhirlCase{"inward", 20, 48}, WhirlCase{"outward", -10, 51}),
                         support::caseName);

TEST_F(Particles, WhirlParticleAtItsCentreLeavesOnItsNextUpdate) {
    // With no spawnRadius the particle starts on the centre itself. The long delay keeps the
    // emitter from spawning again in these two frames, which could bring the pooled entity
    // straight back.
    addEmitter("whirpool", {{"centripetalForce", 20}, {"life", 100}})->spawnDelay = 1000;
    frames(1);
    const auto e = particles().at(0);
    // The timer is already far below zero, although a life of 100 would give ten seconds, so the
    // next update takes the particle out.
    EXPECT_DOUBLE_EQ(e->get<Particle>()->timer, -999);
    frames(1);
    EXPECT_FALSE(BrenApp::engine->contains(e));
}

TEST(ParticlePresets, OptionsOfEachPresetAndNoneForOthers) {
    EXPECT_EQ(ParticleEmitterSystem::presets, (std::vector<std::string>{"default", "whirpool"}));
    // The sizes pin the option lists: adding or dropping a preset option means changing these
    // numbers too.
    EXPECT_EQ(ParticleEmitterSystem::generatePresetOptions("default")->size(), 17u);
    EXPECT_EQ(ParticleEmitterSystem::generatePresetOptions("whirpool")->size(), 13u);
    EXPECT_TRUE(ParticleEmitterSystem::generatePresetOptions("sparkle")->empty());
    EXPECT_EQ(ParticleEmitterSystem::generatePresetOptions("default")->get("life").toNumber(), 10);
}

}  // namespace
}  // namespace fx_test
