/*
 * Feeds damage, healing, direct kills and switch commands to a Health component and checks what
 * follows: the new values, the signals sent on, the effect and sound of a death, and removal from
 * the engine. The fixture builds the entities and records effects and sounds. Dispatches act at
 * once, so values are checked straight after them, while removal is checked once a frame has run.
 */
#include <vector>

#include "game/systems/custom/CombatFixture.h"
#include "support/CaseNames.h"

namespace combat_test {
namespace {

using game::systems::custom::HealthSystem;

// The amounts are subtracted in order, so a negative one heals. The list must not be empty,
// because the test reads its last element.
struct DamageCase : support::NamedCase {
    double start;
    std::vector<double> amounts;
    bool bKill;
    double health;
    int deaths;
    bool removed;
};

class HealthDamage : public CombatTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(HealthDamage, SubtractsReportsAndDies) {
    const DamageCase& c = GetParam();
    const auto h = health(c.start, c.bKill, "killStone", "demon_die");
    const EntityPtr e = entity(120, 80, {h});
    std::vector<double> changed;
    int deaths = 0;
    h->healthIsChangedSignal.add(this, [&](const EntityPtr& who, double amount) {
        EXPECT_EQ(who, e);
        changed.push_back(amount);
    });
    h->deathSignal.add(this, [&](const EntityPtr&) { ++deaths; });

    for (const double amount : c.amounts) h->changeHealthSignal.dispatch(e, amount);

    EXPECT_EQ(h->curHealth, c.health);
    // prevHealth is the value before the last hit, not the starting one: 1 hit by 1 and then 2
    // goes 1, 0, -2, and 0 is expected here.
    EXPECT_EQ(h->prevHealth, c.health + c.amounts.back());
    EXPECT_EQ(changed, c.amounts);
    EXPECT_EQ(deaths, c.deaths);
    // Each death plays its own effect and sound, so two lethal hits give two of both although the
    // entity leaves once.
    EXPECT_EQ(effects, std::vector<Effect>(c.deaths, Effect{"killStone", 120, 80}));
    EXPECT_EQ(sounds(), std::vector<std::string>(c.deaths, "demon_die"));
    frames();
    EXPECT_EQ(inEngine(e), !c.removed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HealthDamage,
    ::testing::Values(DamageCase{"Scratch", 3, {1}, true, 2, 0, false},
                      DamageCase{"ExactlyAllIsDeath", 3, {3}, true, 0, 1, true},
                      DamageCase{"HealsPastTheMaximum", 1, {-4}, true, 5, 0, false},
                      DamageCase{"TwoLethalHitsDieTwiceAndGoOnce", 1, {1, 2}, true, -2, 2, true},
                      DamageCase{"WithoutKillStays", 2, {5}, false, -3, 1, false}),
    support::caseName);

TEST_F(CombatTest, DeathListenerDealingDamageIsHandledInsideTheFirstDeath) {
    const auto first = health(1, true, "first");
    const auto second = health(1, true, "second");
    const EntityPtr a = entity(1, 1, {first});
    const EntityPtr b = entity(2, 2, {second});
    first->deathSignal.add(this, [&](const EntityPtr&) { second->changeHealthSignal.dispatch(b, 5); });

    HealthSystem::kill(a);

    // The inner death completes before the outer one plays its effect; each works on its own Health.
    EXPECT_EQ(effects, (std::vector<Effect>{{"second", 2, 2}, {"first", 1, 1}}));
    EXPECT_EQ(first->curHealth, 0);
    EXPECT_EQ(second->curHealth, -4);
    frames();
    EXPECT_FALSE(inEngine(a));
    EXPECT_FALSE(inEngine(b));
}

TEST_F(CombatTest, OnOffKillsAgainWhenAlreadyDead) {
    const auto h = health(-2, false);
    const EntityPtr e = entity(0, 0, {h});
    int deaths = 0;
    h->deathSignal.add(this, [&](const EntityPtr&) { ++deaths; });

    // This command is not one that Health acts on, so nobody dies.
    h->switchSignal.dispatch(e, "idle/off");
    EXPECT_EQ(deaths, 0);
    // The kill does not depend on health being left: it sends a second round of death handling and
    // brings -2 up to 0.
    h->switchSignal.dispatch(e, "on/off");
    EXPECT_EQ(h->curHealth, 0);
    EXPECT_EQ(deaths, 1);
}

TEST_F(CombatTest, OnlyEntitiesInTheEngineAreHeard) {
    const auto h = health(5);
    const EntityPtr e = entity(0, 0, {h});
    h->deathSignal.add(this, [](const EntityPtr&) {});
    // Leaving the engine drops the subscriptions at once, so the dispatch below finds no handler
    // and 5 does not become 4.
    BrenApp::engine->removeEntity(e);

    h->changeHealthSignal.dispatch(e, 1);

    EXPECT_EQ(h->curHealth, 5);
    // Whoever listened to its death subscribes again when it comes back.
    EXPECT_EQ(h->deathSignal.numListeners(), 0u);
}

TEST_F(CombatTest, DeathWithoutTransformPlaysNoEffectButIsRemoved) {
    const auto h = health(1, true, "killStone", "demon_die");
    // Built by hand without a Transform: there is no position to play the effect at, but the sound
    // needs none.
    auto e = std::make_shared<platform::ecs::Entity>();
    e->add(h);
    BrenApp::engine->addEntity(e);

    HealthSystem::kill(e);

    EXPECT_TRUE(effects.empty());
    EXPECT_EQ(sounds(), std::vector<std::string>{"demon_die"});
    frames();
    EXPECT_FALSE(inEngine(e));
}

}  // namespace
}  // namespace combat_test
