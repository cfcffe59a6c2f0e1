/*
 * Checks explosions: the death of an entity with an Exploder pushes nearby bodies, damages
 * receivers and can set off further exploders. Most tests kill the bomb directly and read
 * velocities, health and effects straight away, since the blast happens inside that call; frames
 * are run where removal or a real contact matters. The helpers fix radius and impulse at 100 and
 * damage at 5, which the expected numbers are worked out from.
 */
#include <cmath>
#include <vector>

#include "brenvale/components/SpriteRenderer.h"
#include "game/components/DamageInflictor.h"
#include "game/components/DamageReceiver.h"
#include "game/components/Exploder.h"
#include "game/systems/custom/CombatFixture.h"
#include "support/CaseNames.h"

namespace combat_test {
namespace {

using game::components::DamageReceiver;
using game::components::Exploder;
using game::systems::custom::HealthSystem;

// The groups name the collision groups the blast reaches. Bodies without a Collisions component
// are reached whatever the list says, even when it is empty.
std::shared_ptr<Exploder> exploder(const std::string& fx, std::vector<std::string> groups = {},
                                   bool useDistance = true) {
    auto x = std::make_shared<Exploder>();
    x->radius = 100;
    x->impulse = 100;
    x->bUseDistance = useDistance;
    x->specialFX->group = fx;
    x->soundData->asset = "rocket_boom";
    x->collisionTypes->types = std::move(groups);
    x->damageTypes = damageTypes({{"default", "none", "none", 5}});
    return x;
}

// Takes the blast's "default" damage, so a hit costs 5 health.
std::shared_ptr<DamageReceiver> receiver() {
    auto r = std::make_shared<DamageReceiver>();
    r->damageTypes = damageTypes({{"default", "none", "none", 1}});
    return r;
}

struct PushCase : support::NamedCase {
    // Measured between centres, but a body counts as reached when its shape overlaps the circle,
    // so the distance may exceed the radius of 100.
    double distance;  // of the body's centre to the right of the blast's centre
    bool useDistance;
    double magnitude;  // along +x; negative pulls toward the centre
};

class ExplosionPush : public CombatTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(ExplosionPush, ImpulseFallsLinearlyWithDistance) {
    const PushCase& c = GetParam();
    const EntityPtr bomb = entity(200, 200, {health(1), exploder("explosion", {}, c.useDistance)});
    const EntityPtr crate = body("dynamic", 200 + c.distance, 200, {circle(5)});

    // The blast is carried out within this call. No frame runs afterwards, so the crate has not
    // moved and its velocity comes from the push alone.
    HealthSystem::kill(bomb);

    const Vec2 v = world().velocity(bodyOf(crate));
    const double mass = world().mass(bodyOf(crate));
    // Velocity times mass gives back the impulse, so the expected value does not depend on the
    // mass of the crate.
    EXPECT_NEAR(v.x * mass, c.magnitude, 1e-9);
    EXPECT_NEAR(v.y, 0, 1e-12);
    EXPECT_EQ(effects, (std::vector<Effect>{{"explosion", 200, 200}}));
    EXPECT_EQ(sounds(), std::vector<std::string>{"rocket_boom"});
}

// With distance the push is 100 * (1 - distance / 100): 90 at 10, 50 at 50, and -3 at 103, where
// the sign turns and the body is drawn inwards. Without distance it stays at 100.
INSTANTIATE_TEST_SUITE_P(Cases, ExplosionPush,
                         ::testing::Values(PushCase{"HalfWayGetsHalf", 50, true, 50},
                                           PushCase{"NearTheCentre", 10, true, 90},
                                           PushCase{"WithoutDistanceFull", 50, false, 100},
                                           // Its shape reaches 2 units into the circle.
                                           PushCase{"CentreOutsideIsPulled", 103, true, -3}),
                         support::caseName);

TEST_F(CombatTest, BodyAtTheCentreIsReachedButNotPushed) {
    const EntityPtr bomb = entity(200, 200, {health(1), exploder("explosion", {"crate"})});
    const auto h = health(10);
    const EntityPtr crate = body("dynamic", 200, 200, {circle(5), collisions("crate", {}), receiver(), h});

    HealthSystem::kill(bomb);

    const Vec2 v = world().velocity(bodyOf(crate));
    // At distance 0 there is no direction to push in. The velocity must stay a plain 0, while
    // damage and effect happen as usual.
    EXPECT_EQ(v.x, 0);
    EXPECT_EQ(v.y, 0);
    EXPECT_EQ(h->curHealth, 5);
    EXPECT_EQ(effects, (std::vector<Effect>{{"explosion", 200, 200}}));
}

TEST_F(CombatTest, BlastReachesListedGroupsAndBodiesWithoutCollisionsOnly) {
    const EntityPtr bomb = entity(200, 200, {health(1), exploder("explosion", {"crate"})});
    const EntityPtr loose = body("dynamic", 230, 200, {circle(5)});
    const auto listedHealth = health(10);
    const EntityPtr listed =
        body("dynamic", 170, 200, {circle(5), collisions("crate", {}), receiver(), listedHealth});
    const auto otherHealth = health(10);
    const EntityPtr other =
        body("dynamic", 200, 230, {circle(5), collisions("rock", {}), receiver(), otherHealth});
    // A static body of a listed group. The blast finds it inside the radius, but it must not add
    // an effect or a sound.
    const EntityPtr wall = body("static", 200, 170, {box(20, 20), collisions("crate", {})});

    HealthSystem::kill(bomb);

    EXPECT_GT(world().velocity(bodyOf(loose)).x, 0);
    EXPECT_LT(world().velocity(bodyOf(listed)).x, 0);
    EXPECT_EQ(listedHealth->curHealth, 5);
    EXPECT_EQ(world().velocity(bodyOf(other)).y, 0);
    EXPECT_EQ(otherHealth->curHealth, 10);
    // The effect and the sound are requested once for each body reached: one for loose and one for
    // listed.
    EXPECT_EQ(effects.size(), 2u);
    EXPECT_EQ(sounds().size(), 2u);
    (void)wall;
}

TEST_F(CombatTest, ExploderWithoutGroupsReachesOnlyBodiesWithoutCollisions) {
    const EntityPtr bomb = entity(200, 200, {health(1), exploder("explosion")});
    const EntityPtr loose = body("dynamic", 230, 200, {circle(5)});
    // Inside the radius, but with a group that the exploder does not list, so it must not move.
    const EntityPtr grouped = body("dynamic", 170, 200, {circle(5), collisions("crate", {})});

    HealthSystem::kill(bomb);

    EXPECT_GT(world().velocity(bodyOf(loose)).x, 0);
    EXPECT_EQ(world().velocity(bodyOf(grouped)).x, 0);
}

// Guards against endless recursion: each bomb lies in the other's blast and lists its group, so
// the blasts would answer one another forever if an exploder could go off again while its own
// blast is still running.
TEST_F(CombatTest, TwoExplodersSetEachOtherOffOnce) {
    const auto healthA = health(1);
    const auto healthB = health(1);
    const auto bombA = exploder("boomA", {"bomb"});
    const EntityPtr a =
        body("dynamic", 100, 100, {circle(5), collisions("bomb", {}), receiver(), healthA, bombA});
    const EntityPtr b =
        body("dynamic", 150, 100,
             {circle(5), collisions("bomb", {}), receiver(), healthB, exploder("boomB", {"bomb"})});
    int deathsA = 0;
    // Counts the deaths separately from the effects, because A dies more often than it blows up.
    healthA->deathSignal.add(this, [&](const EntityPtr&) { ++deathsA; });

    // The switch signal sets the bomb off without any damage; A's health is 0 when its blast
    // begins.
    bombA->switchSignal.dispatch(a, "on/off");

    // B's blast, set off inside A's, hits A again: A dies a second time but does not blow up again.
    EXPECT_EQ(effects, (std::vector<Effect>{{"boomA", 100, 100}, {"boomB", 150, 100}}));
    EXPECT_EQ(deathsA, 2);
    // A goes from 0 to -5 through B's blast, and B from 1 to -4 through A's.
    EXPECT_EQ(healthA->curHealth, -5);
    EXPECT_EQ(healthB->curHealth, -4);
    frames();
    EXPECT_FALSE(inEngine(a));
    EXPECT_FALSE(inEngine(b));
}

// What keeps an exploder from going off twice in one chain must be lifted once the chain is over.
// Both bombs stay, and the second kill has to produce the full chain again, although B's health is
// already below zero.
TEST_F(CombatTest, TwoExplodersThatStaySetEachOtherOffOncePerDeath) {
    const auto healthA = health(1, false);
    const auto bombA = exploder("boomA", {"bomb"});
    const EntityPtr a =
        body("dynamic", 100, 100, {circle(5), collisions("bomb", {}), receiver(), healthA, bombA});
    body("dynamic", 150, 100,
         {circle(5), collisions("bomb", {}), receiver(), health(1, false), exploder("boomB", {"bomb"})});

    HealthSystem::kill(a);
    HealthSystem::kill(a);

    const std::vector<Effect> chain{{"boomA", 100, 100}, {"boomB", 150, 100}};
    std::vector<Effect> twice = chain;
    twice.insert(twice.end(), chain.begin(), chain.end());
    EXPECT_EQ(effects, twice);
}

TEST_F(CombatTest, EveryDeathOfAnExploderThatStaysBlowsItUp) {
    const auto h = health(1, false);  // its Health does not remove it
    const EntityPtr bomb = entity(200, 200, {h, exploder("explosion")});
    // At distance 30 one blast pushes with 100 * (1 - 0.3) = 70. No frame runs between the deaths,
    // so the crate keeps its place and the three pushes add up to 210.
    const EntityPtr crate = body("dynamic", 230, 200, {circle(5)});

    for (int death = 0; death < 3; ++death) HealthSystem::kill(bomb);

    EXPECT_EQ(effects.size(), 3u);
    EXPECT_EQ(sounds().size(), 3u);
    const double pushed = world().velocity(bodyOf(crate)).x * world().mass(bodyOf(crate));
    EXPECT_NEAR(pushed, 3 * 70, 1e-9);
}

// Here the death comes from a contact inside the physics step. The blast changes velocities during
// that step, but the bomb itself is taken out of the engine later in the same frame.
TEST_F(CombatTest, BombHitInsideThePhysicsStepBlowsUpThereAndLeavesAtTheEndOfTheFrame) {
    auto inflictor = std::make_shared<game::components::DamageInflictor>();
    inflictor->damageTypes = damageTypes({{"default", "none", "none", 10}});
    const EntityPtr ball = body("dynamic", 100, 100, {circle(10), collisions("thing", {"thing"}), inflictor});
    const EntityPtr bomb =
        body("dynamic", 135, 100,
             {circle(10), collisions("thing", {"thing"}), receiver(), health(1), exploder("explosion")});
    // Without Collisions the crate is reached although the exploder lists no groups, while the
    // ball with its group "thing" is not.
    const EntityPtr crate = body("dynamic", 135, 150, {circle(5)});
    ASSERT_TRUE(world().setVelocity(bodyOf(ball), {300, 0}));

    // The gap is 35 - 20 = 15: one step of 10 leaves 5, and the second closes it. The damage of 10
    // is more than the bomb's health of 1.
    frames(2);  // the second step brings the ball onto the bomb

    // A single blast, at the place where the bomb was put.
    EXPECT_EQ(effects, (std::vector<Effect>{{"explosion", 135, 100}}));
    EXPECT_GT(world().velocity(bodyOf(crate)).y, 0);
    EXPECT_FALSE(inEngine(bomb));
    frames();
    EXPECT_TRUE(inEngine(ball));
}

}  // namespace
}  // namespace combat_test
