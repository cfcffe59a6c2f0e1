/*
 * Checks the damage a contact between two bodies deals. The parameterized cases leave physics out
 * and dispatch the collision signal once from each side, to count how often an inflictor on either
 * side takes effect. The other test drives a ball into a wall, where the damage comes from the
 * change in velocity, and then lets it rest there to see that lasting contact costs next to
 * nothing.
 */
#include <vector>

#include "brenvale/components/SpriteRenderer.h"
#include "game/components/DamageInflictor.h"
#include "game/components/DamageReceiver.h"
#include "game/systems/custom/CombatFixture.h"
#include "support/CaseNames.h"

namespace combat_test {
namespace {

using brenvale::components::SpriteRenderer;
using game::components::DamageInflictor;
using game::components::DamageReceiver;

// The enabled flag matters only together with inflicts; a receiver made here is left switched on.
struct Side {
    bool inflicts;
    bool enabled;
    bool receives;
};

struct ContactCase : support::NamedCase {
    Side a;
    Side b;
    // Health lost over both signals of the contact, not per signal.
    double lossA;
    double lossB;
};

class ContactDirections : public CombatTest, public ::testing::WithParamInterface<ContactCase> {
protected:
    // The party has no rigid body. The "default" type with factor 1 on both sides makes one hit
    // cost exactly 1, so the health lost equals the number of hits.
    EntityPtr party(const Side& side, const std::shared_ptr<Health>& h) {
        std::vector<ObjectPtr> parts{h, collisions("thing", {"thing"}), std::make_shared<SpriteRenderer>()};
        if (side.inflicts) {
            auto inflictor = std::make_shared<DamageInflictor>();
            inflictor->damageTypes = damageTypes({{"default"}});
            inflictor->bEnabled = side.enabled;
            parts.push_back(inflictor);
        }
        if (side.receives) {
            auto receiver = std::make_shared<DamageReceiver>();
            receiver->damageTypes = damageTypes({{"default"}});
            parts.push_back(receiver);
        }
        return entity(0, 0, parts);
    }
};

TEST_P(ContactDirections, EachContactSignalLooksBothWays) {
    const ContactCase& c = GetParam();
    const auto healthA = health(10);
    const auto healthB = health(10);
    const EntityPtr a = party(c.a, healthA);
    const EntityPtr b = party(c.b, healthB);

    // One physics step of the contact, as the collision system signals it.
    a->get<Collisions>()->collisionSignal.dispatch(a, b);
    // The same contact seen from the other side. If both parties carry inflictors, each of the two
    // signals deals damage in both directions, hence a loss of 2 and not 1.
    b->get<Collisions>()->collisionSignal.dispatch(b, a);

    EXPECT_EQ(10 - healthA->curHealth, c.lossA);
    EXPECT_EQ(10 - healthB->curHealth, c.lossB);
}

// A disabled inflictor deals nothing itself, yet in the last case B still loses 2: A's inflictor
// takes effect on the signals from both sides.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContactDirections,
    ::testing::Values(ContactCase{"InflictorOnReceiver", {true, true, false}, {false, false, true}, 0, 1},
                      ContactCase{"BothInflictBothReceive", {true, true, true}, {true, true, true}, 2, 2},
                      ContactCase{"DisabledInflictor", {true, false, false}, {false, false, true}, 0, 0},
                      ContactCase{
                          "OneOfTwoInflictorsDisabled", {true, true, true}, {true, false, true}, 0, 2}),
    support::caseName);

TEST_F(CombatTest, InflictorStoppedByTheImpactDealsItsSpeedBeforeTheStep) {
    auto inflictor = std::make_shared<DamageInflictor>();
    inflictor->damageTypes = damageTypes({{"contact", "spark", "none", 1}});
    const EntityPtr ball = body("dynamic", 100, 100, {circle(10), collisions("thing", {"thing"}), inflictor});
    // Enough health to survive the impact, so the wall is still there for the resting frames.
    const auto wall = health(1000);
    auto receiver = std::make_shared<DamageReceiver>();
    receiver->damageTypes = damageTypes({{"contact", "none", "none", 2}});
    body("static", 148, 100, {box(20, 200), collisions("thing", {"thing"}), receiver, wall});
    ASSERT_TRUE(world().setVelocity(bodyOf(ball), {300, 0}));

    // The gap is 48 - 10 - 10 = 28, so two steps leave 8 and the third reaches the wall.
    frames(2);  // 10 px a step: still short of the wall, and the speed is on record
    EXPECT_EQ(wall->curHealth, 1000);
    EXPECT_EQ(inflictor->prevVelocityX, 300);

    frames();  // the step that reaches the wall stops the ball
    EXPECT_NEAR(world().velocity(bodyOf(ball)).x, 0, 1e-6);
    // By now the ball's own velocity is 0, so the damage must come from the recorded one: a change
    // of 300, times factors 1 and 2, is 600 and leaves 400.
    EXPECT_NEAR(wall->curHealth, 1000 - 300 * 1 * 2, 1e-6);
    EXPECT_FALSE(effects.empty());

    // Resting against the wall changes no velocity: next to no damage.
    const double after = wall->curHealth;
    frames(3);
    EXPECT_NEAR(wall->curHealth, after, 1e-6);
}

}  // namespace
}  // namespace combat_test
