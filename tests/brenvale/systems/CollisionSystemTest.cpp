/*
 * Drops two overlapping boxes into a physics scene and checks which touch and collision signals
 * are heard, in what order, and whether the contact really pushes. The shared route is pair, which
 * builds and listens to the boxes, then run, which counts and takes steps, then heardIn, which
 * picks one step out of the log. Later cases disturb that route by vetoing a contact, switching a
 * body out of the world, stopping the body system or removing entities inside a step. Velocity
 * serves as the second witness, because a solved contact moves the right box even where no signal
 * is heard.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RigidBodyTestScene.h"
#include "support/CaseNames.h"

namespace physics_test {
namespace {

using CollisionSystemTest = PhysicsScene;

// Every signal heard, as "touch:<self>" or "hit:<self>", with the step it came in.
struct Heard {
    // Counted from 1, because run raises the counter before it takes the step.
    int step;
    std::string what;
    friend bool operator==(const Heard&, const Heard&) = default;
};

class Listening : public PhysicsScene {
protected:
    // Needs an entity that already holds Collisions. The callbacks are registered under the
    // fixture's address and write to its log, in the order the signals are dispatched.
    void listen(const EntityPtr& entity) {
        const auto collisions = entity->get<Collisions>();
        collisions->touchSignal.add(this, [this](const EntityPtr& self, const EntityPtr& other) {
            heard.push_back({steps, "touch:" + self->name});
            // The veto is set from inside the touch callback, so it is in place before the same
            // step decides on the collision. Both the step and the name must match, so just one
            // side casts it.
            if (vetoStep == steps && self->name == vetoer)
                self->get<Collisions>()->preFlag = ContactVerdict::ignore;
        });
        collisions->collisionSignal.add(this, [this](const EntityPtr& self, const EntityPtr&) {
            heard.push_back({steps, "hit:" + self->name});
        });
    }
    // The counter goes up before the step, so signals dispatched inside it carry the new number.
    // Later calls go on counting: run(1) after run(2) records step 3.
    void run(int count) {
        for (int i = 0; i < count; ++i) {
            ++steps;
            step();
        }
    }
    // Two 10 by 10 boxes overlapping by 2 px; the left one moves right slowly.
    std::pair<EntityPtr, EntityPtr> pair(std::shared_ptr<Collisions> left,
                                         std::shared_ptr<Collisions> right) {
        // A null argument means a side with no Collisions at all, which is a different case from
        // one that is disabled or has empty groups.
        std::vector<std::shared_ptr<platform::reflect::Object>> leftParts{box(10, 10)};
        std::vector<std::shared_ptr<platform::reflect::Object>> rightParts{box(10, 10)};
        if (left) leftParts.push_back(left);
        if (right) rightParts.push_back(right);
        auto a = bodyEntity("dynamic", 100, 100, leftParts);
        auto b = bodyEntity("dynamic", 108, 100, rightParts);
        a->name = "left";
        b->name = "right";
        // Only the left box is given a velocity, so any rightward motion of the right one must
        // come from the contact.
        world().setVelocity(bodyOf(a), {3, 0});
        if (left) listen(a);
        if (right) listen(b);
        return {a, b};
    }
    std::vector<std::string> heardIn(int step) const {
        std::vector<std::string> out;
        for (const Heard& h : heard)
            if (h.step == step) out.push_back(h.what);
        return out;
    }

    std::vector<Heard> heard;
    int steps = 0;
    // The step counter starts at 0 and only rises, so -1 never matches and no veto is cast unless
    // a test asks for one.
    int vetoStep = -1;
    std::string vetoer;
};

struct GroupCase : support::NamedCase {
    std::string groupA;
    std::vector<std::string> withA;
    std::string groupB;
    std::vector<std::string> withB;
    // Expected to be true only where each side's list names the other side's group.
    bool collide;
};

class GroupFilter : public Listening, public ::testing::WithParamInterface<GroupCase> {};

// The boxes still overlap after the first step, so the same set of signals is expected in each of
// the three. A passing contact gives two touches and two hits, a filtered one just the two
// touches.
TEST_P(GroupFilter, TouchesAreSignalledBeforeTheTwoWayGroupTest) {
    const GroupCase c = GetParam();
    const auto [a, b] = pair(collisionsOf(c.groupA, c.withA), collisionsOf(c.groupB, c.withB));
    run(3);
    for (int s = 1; s <= 3; ++s) {
        const std::vector<std::string> got = heardIn(s);
        // Fatal on a mismatch, because the lines below index into the list.
        ASSERT_EQ(got.size(), c.collide ? 4u : 2u) << "step " << s;
        // Which side hears first is left open, so only the prefix is compared. The name follows
        // those six characters: "touch:left" gives "left", and the matching collision must then be
        // "hit:left".
        EXPECT_EQ(got[0].substr(0, 6), "touch:");
        EXPECT_EQ(got[1].substr(0, 6), "touch:");
        if (c.collide) {
            // Each side hears the collision in the order it heard the touch.
            EXPECT_EQ(got[2], "hit:" + got[0].substr(6));
            EXPECT_EQ(got[3], "hit:" + got[1].substr(6));
        }
    }
    // Solved contacts push the right box; others pass through.
    EXPECT_EQ(world().velocity(bodyOf(b)).x > 0, c.collide);
}

// OneWayOnly is the case that proves the test is mutual: the bullet accepts the enemy, but the
// enemy accepts nobody, so they pass through each other. Sharing a group is no shortcut either,
// since the enemy pair collides because its list names its own group.
INSTANTIATE_TEST_SUITE_P(
    Groups, GroupFilter,
    ::testing::Values(GroupCase{"DefaultGroups", "", {}, "", {}, false},
                      GroupCase{"BulletAndEnemy", "bullet", {"enemy"}, "enemy", {"bullet"}, true},
                      GroupCase{"OneWayOnly", "bullet", {"enemy"}, "enemy", {}, false},
                      GroupCase{"SameGroupAcceptingItself", "enemy", {"enemy"}, "enemy", {"enemy"}, true},
                      GroupCase{
                          "AmongOthers", "bullet", {"player", "enemy"}, "enemy", {"wall", "bullet"}, true}),
    support::caseName);

// With no second component there are no groups to compare, so the contact is solved as plain
// physics. The left box stays silent although it has listeners.
TEST_F(Listening, OneSideWithoutCollisionsIsSolvedAndNeitherHears) {
    const auto [a, b] = pair(collisionsOf("bullet", {"enemy"}), nullptr);
    run(2);
    EXPECT_TRUE(heard.empty());
    EXPECT_GT(world().velocity(bodyOf(b)).x, 0);
}

TEST_F(Listening, DisabledSideTakesPartInNoContact) {
    auto disabled = collisionsOf("enemy", {"bullet"});
    // Set before pair builds the entity, so the side is already disabled when the engine first
    // receives it.
    disabled->bEnabled = false;
    const auto [a, b] = pair(collisionsOf("bullet", {"enemy"}), disabled);
    run(2);
    EXPECT_TRUE(heard.empty());
    EXPECT_DOUBLE_EQ(world().velocity(bodyOf(b)).x, 0);
}

// The expected counts over the three steps are 4, 2 and 4: the verdict given in step 2 must not
// linger into step 3.
TEST_F(Listening, VetoHoldsForOneStepAndTheNextStepAsksAgain) {
    vetoStep = 2;
    vetoer = "right";
    const auto [a, b] = pair(collisionsOf("bullet", {"enemy"}), collisionsOf("enemy", {"bullet"}));
    run(3);
    EXPECT_EQ(heardIn(1).size(), 4u);
    // Both touches still dispatched in the vetoed step, and no collision follows.
    const std::vector<std::string> vetoed = heardIn(2);
    ASSERT_EQ(vetoed.size(), 2u);
    // Two different entries mean one touch from each side, not the same side heard twice.
    EXPECT_NE(vetoed[0], vetoed[1]);
    EXPECT_EQ(heardIn(3).size(), 4u);
}

TEST_F(Listening, ShapeIdsNameEachSidesOwnShape) {
    auto left = collisionsOf("bullet", {"enemy"});
    auto right = collisionsOf("enemy", {"bullet"});
    const auto [a, b] = pair(left, right);
    a->get<ColliderBox>()->id = "nose";
    b->get<ColliderBox>()->id = "hull";
    // Ids are read when the body is built.
    engine->removeEntity(a);
    engine->removeEntity(b);
    engine->addEntity(a);
    engine->addEntity(b);
    // Removing an entity drops the listeners that pair registered, so they have to be added again.
    listen(a);
    listen(b);
    run(1);
    EXPECT_EQ(left->shape_id, "nose");
    EXPECT_EQ(right->shape_id, "hull");
}

// Switching off takes the body out of the world but keeps it, which is why position and velocity
// can be compared exactly after switching on.
TEST_F(Listening, OnOffTwiceKeepsPositionAndMotion) {
    const auto [a, b] = pair(collisionsOf("bullet", {}), nullptr);
    // With the other box gone, no contact can alter the motion being compared.
    engine->removeEntity(b);
    run(2);
    const Vec2 position = world().position(bodyOf(a));
    const Vec2 velocity = world().velocity(bodyOf(a));
    const double x = transformOf(a).x;
    a->get<Collisions>()->switchSignal.dispatch(a, "on/off");
    EXPECT_FALSE(a->get<Collisions>()->bEnabled);
    EXPECT_FALSE(world().isInWorld(bodyOf(a)));
    run(3);
    EXPECT_DOUBLE_EQ(transformOf(a).x, x);  // not updated while out
    // The body still stores this position, yet a point query there must not find it while it is
    // out.
    EXPECT_TRUE(PhysicsOperations::bodiesInPoint(position.x, position.y).empty());
    a->get<Collisions>()->switchSignal.dispatch(a, "on/off");
    EXPECT_TRUE(a->get<Collisions>()->bEnabled);
    ASSERT_TRUE(world().isInWorld(bodyOf(a)));
    EXPECT_EQ(world().position(bodyOf(a)), position);
    EXPECT_EQ(world().velocity(bodyOf(a)), velocity);
    a->get<Collisions>()->switchSignal.dispatch(a, "idle/off");  // not a command of this component
    EXPECT_TRUE(a->get<Collisions>()->bEnabled);
}

TEST_F(Listening, OnOffWithoutBodyTogglesTheFlagOnly) {
    auto entity = std::make_shared<platform::ecs::Entity>();
    entity->add(std::make_shared<Transform>());
    auto collisions = collisionsOf("", {});
    entity->add(collisions);
    auto rigidBody = std::make_shared<RigidBody>();
    entity->add(rigidBody);
    auto transform = entity->get<Transform>();
    transform->x = std::numeric_limits<double>::quiet_NaN();  // no body can be built there
    engine->addEntity(entity);
    // Confirms that the NaN position did prevent a body. Otherwise the toggle below would exercise
    // the ordinary path.
    ASSERT_FALSE(rigidBody->hasBody());
    collisions->switchSignal.dispatch(entity, "on/off");
    EXPECT_FALSE(collisions->bEnabled);
}

TEST_F(Listening, InactiveBodySystemSignalsNothing) {
    const auto [a, b] = pair(collisionsOf("bullet", {"enemy"}), collisionsOf("enemy", {"bullet"}));
    // Switched off after pair, so the bodies and listeners exist and the silence comes from the
    // system alone.
    bodies->bActive = false;
    run(2);
    EXPECT_TRUE(heard.empty());
}

TEST_F(Listening, LeavingTheEngineDropsEveryListener) {
    const auto [a, b] = pair(collisionsOf("bullet", {"enemy"}), collisionsOf("enemy", {"bullet"}));
    const auto collisions = a->get<Collisions>();
    engine->removeEntity(a);
    EXPECT_EQ(collisions->touchSignal.numListeners(), 0u);
    EXPECT_EQ(collisions->collisionSignal.numListeners(), 0u);
    // The entity is out of the engine, so the command must leave the flag as it was.
    collisions->switchSignal.dispatch(a, "on/off");
    EXPECT_TRUE(collisions->bEnabled);  // no longer answered
}

// The touch callback removes both entities while the step is still handling their contact. The
// step has to survive that and skip the collision it would otherwise signal.
TEST_F(Listening, ListenersMayRemoveEntitiesInsideTheStep) {
    const auto [a, b] = pair(collisionsOf("bullet", {"enemy"}), collisionsOf("enemy", {"bullet"}));
    // Taken beforehand, because after the removal the ids are what the world can still be asked
    // about.
    const BodyId bodyA = bodyOf(a);
    const BodyId bodyB = bodyOf(b);
    // Registered under the engine's address, which keeps it apart from the recording listener held
    // under the fixture's own.
    a->get<Collisions>()->touchSignal.add(engine.get(),
                                          [this](const EntityPtr& self, const EntityPtr& other) {
                                              engine->removeEntity(other);
                                              engine->removeEntity(self);
                                          });
    b->get<Collisions>()->collisionSignal.add(engine.get(), [this](const EntityPtr& self, const EntityPtr&) {
        engine->removeEntity(self);  // a second removal of the same body
    });
    // The second step checks that stepping still works once both bodies have gone.
    run(2);
    EXPECT_FALSE(world().exists(bodyA));
    EXPECT_FALSE(world().exists(bodyB));
    // Removed at once for the step: no collision signal followed the touch.
    for (const Heard& h : heard) EXPECT_EQ(h.what.substr(0, 6), "touch:");
}

}  // namespace
}  // namespace physics_test
