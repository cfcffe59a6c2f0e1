/*
 * Checks that a collision sound plays when a body's velocity changes by more than the component's
 * minImpulse. The threshold cases set the recorded previous velocity and the current one by hand
 * and dispatch a collision signal, while the other two tests let the physics steps produce the
 * contact.
 */
#include <vector>

#include "game/components/CollisionSound.h"
#include "game/systems/custom/CombatFixture.h"
#include "support/CaseNames.h"

namespace combat_test {
namespace {

using game::components::CollisionSound;

std::shared_ptr<CollisionSound> soundOf(const std::string& key, double minImpulse) {
    auto s = std::make_shared<CollisionSound>();
    s->sound->asset = key;
    s->minImpulse = minImpulse;
    return s;
}

struct ThresholdCase : support::NamedCase {
    Vec2 before;
    Vec2 now;
    bool plays;
};

class CollisionThreshold : public CombatTest, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(CollisionThreshold, PlaysWhenTheVelocityChangedByMoreThanTheThreshold) {
    const ThresholdCase& c = GetParam();
    const auto sound = soundOf("knock_down", 10);
    const EntityPtr e = body("dynamic", 0, 0, {circle(5), collisions("a", {}), sound});
    const EntityPtr other = body("dynamic", 100, 0, {circle(5), collisions("a", {})});
    // The recorded velocity is written directly because no frame runs here to record one; the
    // change is measured from it to the velocity set below.
    sound->prevVelocityX = c.before.x;
    sound->prevVelocityY = c.before.y;
    ASSERT_TRUE(world().setVelocity(bodyOf(e), c.now));

    e->get<Collisions>()->collisionSignal.dispatch(e, other);

    EXPECT_EQ(sounds(), c.plays ? std::vector<std::string>{"knock_down"} : std::vector<std::string>{});
}

// The length of the vector change counts: (6, 8) is exactly 10 and stays silent, while (6, 8.1) is
// about 10.08 and plays. Reversing from 30 to -30 is a change of 60 although the speed is the
// same.
INSTANTIATE_TEST_SUITE_P(Cases, CollisionThreshold,
                         ::testing::Values(ThresholdCase{"Unchanged", {40, 0}, {40, 0}, false},
                                           ThresholdCase{"ExactlyTheThreshold", {0, 0}, {6, 8}, false},
                                           ThresholdCase{"JustAbove", {0, 0}, {6, 8.1}, true},
                                           ThresholdCase{"Reversed", {30, 0}, {-30, 0}, true}),
                         support::caseName);

TEST_F(CombatTest, ImpactSoundsFromTheVelocityAfterTheSolver) {
    // Equal balls, the moving one stopped halfway by the one at rest: each changes by 150.
    const EntityPtr a =
        body("dynamic", 100, 100, {circle(10), collisions("ball", {"ball"}), soundOf("knock_down", 100)});
    body("dynamic", 135, 100, {circle(10), collisions("ball", {"ball"}), soundOf("rock_damage", 200)});
    ASSERT_TRUE(world().setVelocity(bodyOf(a), {300, 0}));

    // The circles start 35 - 20 = 15 apart. The first step covers 10 and leaves them short of
    // contact; the second brings them together. The other ball's threshold of 200 is above its
    // change of 150, so it stays silent.
    frames();
    EXPECT_TRUE(sounds().empty());
    frames();
    EXPECT_EQ(sounds(), std::vector<std::string>{"knock_down"});
    frames(3);  // moving on together: no change, no sound
    EXPECT_EQ(sounds(), std::vector<std::string>{"knock_down"});
}

TEST_F(CombatTest, PassingThroughASensorMakesNoSound) {
    // The threshold of 1 is low enough that even a slight slowing at the sensor would be heard.
    const EntityPtr ball =
        body("dynamic", 100, 100, {circle(10), collisions("ball", {"zone"}), soundOf("knock_down", 1)});
    body("static", 150, 100, {circle(10, true), collisions("zone", {"ball"})});
    ASSERT_TRUE(world().setVelocity(bodyOf(ball), {300, 0}));

    frames(6);

    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(world().velocity(bodyOf(ball)).x, 300);
}

}  // namespace
}  // namespace combat_test
