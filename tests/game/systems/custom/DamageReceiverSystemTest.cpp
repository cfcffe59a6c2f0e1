/*
 * Checks how a receiver turns a list of damage entries into lost health, effects and sounds. A hit
 * from an inflictor pairs entries of equal type and multiplies their factors; contactless damage
 * brings its own list, whose factors are summed without the receiver's. In both ways the sum
 * reaches the Health, and effects play even where the factor is 0. The tests dispatch the
 * receiver's signals directly, so the results are there without running a frame.
 */
#include <cmath>
#include <limits>
#include <vector>

#include "game/components/DamageInflictor.h"
#include "game/components/DamageReceiver.h"
#include "game/systems/custom/CombatFixture.h"
#include "support/CaseNames.h"

namespace combat_test {
namespace {

using game::components::DamageInflictor;
using game::components::DamageReceiver;

std::shared_ptr<DamageReceiver> receiverOf(std::shared_ptr<DamageTypes> types) {
    auto r = std::make_shared<DamageReceiver>();
    r->damageTypes = std::move(types);
    return r;
}

// Built without a rigid body by the tests here, so a "contact" entry has no velocity change to
// multiply and deals 0.
std::shared_ptr<DamageInflictor> inflictorOf(std::shared_ptr<DamageTypes> types) {
    auto i = std::make_shared<DamageInflictor>();
    i->damageTypes = std::move(types);
    return i;
}

struct TypedCase : support::NamedCase {
    std::vector<Entry> taken;
    std::vector<Entry> dealt;
    double damage;  // 0: the Health is not signalled
    // In playing order: for a matching pair the receiver's own effect comes before the
    // inflictor's.
    std::vector<Effect> effects;
    std::vector<std::string> sounds;
};

class TypedDamage : public CombatTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedDamage, EveryPairOfEqualNamesAddsTheProductOfItsFactors) {
    const TypedCase& c = GetParam();
    const auto h = health(1000);
    const auto receiver = receiverOf(damageTypes(c.taken));
    // The two entities stand at different places, so the coordinates of an effect tell whose it
    // is. Collisions is part of the receiver because without it damage is ignored.
    const EntityPtr r = entity(10, 20, {receiver, h, collisions("a", {})});
    const EntityPtr i = entity(30, 40, {inflictorOf(damageTypes(c.dealt))});
    std::vector<double> hops;
    // Records what is passed on towards the Health. A hit with several matching pairs must arrive
    // as one call with the sum, and a sum of 0 as no call.
    receiver->changeHealthSignal.add(this, [&](const EntityPtr& who, double damage, const EntityPtr& by) {
        EXPECT_EQ(who, r);
        EXPECT_EQ(by, i);
        hops.push_back(damage);
    });

    receiver->getDamageSignal.dispatch(r, i);

    EXPECT_EQ(h->curHealth, 1000 - c.damage);
    EXPECT_EQ(hops, c.damage != 0 ? std::vector<double>{c.damage} : std::vector<double>{});
    EXPECT_EQ(effects, c.effects);
    EXPECT_EQ(sounds(), c.sounds);
}

// In SumOverPairsInListOrder the pairs are spook 2 * 10 = 20 and default 1 * 5 = 5, together 25;
// "camera" has no partner and adds nothing. The one effect named in those pairs is the inflictor's
// spark, so it appears at (30, 40).
INSTANTIATE_TEST_SUITE_P(
    Cases, TypedDamage,
    ::testing::Values(
        TypedCase{"Product",
                  {{"default", "puff", "rock_damage", 3}},
                  {{"default", "none", "none", 2}},
                  6,
                  {{"puff", 10, 20}},
                  {"rock_damage"}},
        TypedCase{"SumOverPairsInListOrder",
                  {{"spook", "none", "none", 2}, {"default", "none", "none", 1}},
                  {{"default", "spark", "none", 5}, {"camera"}, {"spook", "none", "none", 10}},
                  25,
                  {{"spark", 30, 40}},
                  {}},
        TypedCase{"ZeroFactorStillPlaysItsEffects",
                  {{"default", "puff", "none", 0}},
                  {{"default", "spark", "enemy_hit", 4}},
                  0,
                  {{"puff", 10, 20}, {"spark", 30, 40}},
                  {"enemy_hit"}},
        TypedCase{
            "NoCommonName", {{"finger", "puff", "none", 100}}, {{"default", "spark", "none", 1}}, 0, {}, {}},
        // A contact whose inflictor has no body has not changed velocity.
        TypedCase{"ContactWithoutBody",
                  {{"contact", "puff", "none", 2}},
                  {{"contact", "none", "none", 3}},
                  0,
                  {{"puff", 10, 20}},
                  {}}),
    support::caseName);

// Both damage paths have to cope with lists shorter than the types and with a factor that is not a
// number: such an entry adds 0 and must not spoil the sum of the others.
TEST_F(CombatTest, EntriesWithMissingPartsPlayAndWeighNothing) {
    auto taken = damageTypes({{"default", "puff", "none", 2}, {"spook"}});
    taken->fx.resize(1);
    taken->sounds.clear();
    taken->modifiers = {2, std::numeric_limits<double>::quiet_NaN()};
    auto dealt = damageTypes({{"default"}, {"spook"}});
    dealt->modifiers.resize(1);
    const auto h = health(10);
    const EntityPtr r = entity(0, 0, {receiverOf(taken), h, collisions("a", {})});
    const EntityPtr i = entity(0, 0, {inflictorOf(dealt)});

    r->get<DamageReceiver>()->getDamageSignal.dispatch(r, i);
    r->get<DamageReceiver>()->getDamageContactlessSignal.dispatch(r, dealt);

    // The inflictor's hit gives 2 * 1 = 2 for "default". The contactless one counts only the given
    // factor, 1. "spook" adds nothing to either.
    EXPECT_EQ(h->curHealth, 10 - 2 - 1);
    EXPECT_EQ(effects, (std::vector<Effect>{{"puff", 0, 0}, {"puff", 0, 0}}));
}

TEST_F(CombatTest, ContactlessDamageSumsTheGivenFactorsAndPlaysTheReceiversOwnReaction) {
    // The given list is longer than the receiver's: its positions must not index the receiver's lists.
    const auto h = health(1000);
    const EntityPtr r =
        entity(7, 8, {receiverOf(damageTypes({{"finger", "puff", "score", 0.5}})), h, collisions("a", {})});
    const auto given =
        damageTypes({{"default", "x", "x", 1}, {"finger", "y", "y", 100}, {"finger", "z", "z", 100}});

    r->get<DamageReceiver>()->getDamageContactlessSignal.dispatch(r, given);

    // Both "finger" entries match, 100 + 100 = 200. The receiver's factor 0.5 is not applied, and
    // the given "default" has no partner.
    EXPECT_EQ(h->curHealth, 800);
    // The receiver's reaction plays once per matching entry, so twice here, and the given effects
    // "y" and "z" are not used.
    EXPECT_EQ(effects, (std::vector<Effect>{{"puff", 7, 8}, {"puff", 7, 8}}));
    EXPECT_EQ(sounds(), (std::vector<std::string>{"score", "score"}));
}

TEST_F(CombatTest, SwitchedOffReceiverTakesNothing) {
    const auto h = health(10);
    const auto receiver = receiverOf(damageTypes({{"default", "puff", "none", 1}}));
    const EntityPtr r = entity(0, 0, {receiver, h, collisions("a", {})});
    const EntityPtr i = entity(0, 0, {inflictorOf(damageTypes({{"default"}}))});

    // The signal toggles: this first dispatch switches the receiver off, and the same text sent
    // again below switches it back on.
    receiver->switchSignal.dispatch(r, "on/off");
    receiver->getDamageSignal.dispatch(r, i);
    receiver->getDamageContactlessSignal.dispatch(r, damageTypes({{"default"}}));
    // Still full after both kinds of damage, and nothing has played: a receiver that is off gives
    // no reaction either.
    EXPECT_EQ(h->curHealth, 10);
    EXPECT_TRUE(effects.empty());

    receiver->switchSignal.dispatch(r, "on/off");
    receiver->getDamageSignal.dispatch(r, i);
    EXPECT_EQ(h->curHealth, 9);
}

// The component is the same as in the other tests; only Collisions is left out of the entity, and
// that alone keeps its health at 10.
TEST_F(CombatTest, ReceiverWithoutCollisionsIgnoresDamage) {
    const auto h = health(10);
    const auto receiver = receiverOf(damageTypes({{"default"}}));
    const EntityPtr r = entity(0, 0, {receiver, h});

    receiver->getDamageContactlessSignal.dispatch(r, damageTypes({{"default"}}));

    EXPECT_EQ(h->curHealth, 10);
}

}  // namespace
}  // namespace combat_test
