/*
 * Checks that BasicFollowerSystem keeps a follower's Transform at its target's position plus an
 * offset. Adding the system schedules one link pass on the application-wide tweens, which pairs
 * followers with targets by EditorProperties id; later engine updates move the linked followers.
 * Time therefore has to advance in both places, tweens first, as frame() does. Followers start at
 * (1, 2), so finding them there means that they were never moved.
 */
#include "brenvale/systems/BasicFollowerSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "brenvale/BrenApp.h"
#include "brenvale/components/BasicFollower.h"
#include "brenvale/components/EditorProperties.h"
#include "brenvale/components/RigidBody.h"
#include "brenvale/components/Transform.h"
#include "brenvale/systems/SystemPriorities.h"
#include "brenvale/utils/PhysicsOperations.h"
#include "platform/ecs/Engine.h"

namespace brenvale::systems {
namespace {

using components::BasicFollower;
using components::EditorProperties;
using components::Transform;
using platform::ecs::Engine;
using platform::ecs::Entity;

std::shared_ptr<Entity> named(const std::string& id, double x, double y) {
    auto entity = std::make_shared<Entity>();
    auto properties = std::make_shared<EditorProperties>();
    properties->id = id;
    entity->add(properties);
    auto transform = std::make_shared<Transform>();
    transform->x = x;
    transform->y = y;
    entity->add(transform);
    return entity;
}

// The follower itself has an empty id, so it cannot be taken for a target, and its start at (1, 2)
// differs from all target positions used here.
std::shared_ptr<Entity> follower(const std::string& followId, double offsetX = 0, double offsetY = 0) {
    auto entity = named("", 1, 2);
    auto settings = std::make_shared<BasicFollower>();
    settings->followId = followId;
    settings->offsetX = offsetX;
    settings->offsetY = offsetY;
    entity->add(settings);
    return entity;
}

// The entity must have a Transform, since the pointer is dereferenced unchecked.
Transform& at(const std::shared_ptr<Entity>& entity) {
    return *entity->get<Transform>();
}

class BasicFollowerSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tweens outlive a single test: a link pass left pending elsewhere would run in this
        // one. They are cleared before the system is added, as adding it schedules the pass that
        // the tests need.
        BrenApp::tweens.killAll();
        engine.addSystem(system, SystemPriorities::move);
    }
    void TearDown() override {
        engine.removeAllSystems();
        BrenApp::tweens.killAll();
    }

    // One frame: the application's tweens, then the engine.
    void frame() {
        // This order lets the link pass run before the engine's update, so the follower already
        // moves in the same frame. Reversed, the first frame would move nothing.
        BrenApp::tweens.update(BrenApp::timeStep);
        engine.update(BrenApp::timeStep);
    }
    void moveTo(const std::shared_ptr<Entity>& entity, double x, double y) {
        at(entity).x = x;
        at(entity).y = y;
    }

    Engine engine;
    std::shared_ptr<BasicFollowerSystem> system = std::make_shared<BasicFollowerSystem>();
};

TEST_F(BasicFollowerSystemTest, FollowsFromTheFrameOfTheLinkPassOn) {
    const auto boss = named("boss", 100, 200);
    const auto above = follower("boss", 0, -40);
    const auto sideways = follower("boss", 5, 0);
    sideways->get<BasicFollower>()->ignoreX = true;
    for (const auto& e : {boss, above, sideways}) engine.addEntity(e);

    // Updates the engine alone; the tweens stand still, so the link pass has not run.
    engine.update(BrenApp::timeStep);
    EXPECT_EQ(at(above).y, 2) << "nothing is linked before one time step has passed";

    frame();
    EXPECT_EQ(at(above).x, 100);
    EXPECT_EQ(at(above).y, 160);
    moveTo(boss, -30, 7.5);
    frame();
    EXPECT_EQ(at(above).x, -30);
    // 7.5 plus the offset of -40. The sideways follower has offset 5 on x, but ignoreX keeps it at
    // its starting 1.
    EXPECT_EQ(at(above).y, -32.5);
    EXPECT_EQ(at(sideways).x, 1) << "ignoreX leaves x alone";
    EXPECT_EQ(at(sideways).y, 7.5);
}

TEST_F(BasicFollowerSystemTest, StopsForGoodWhenATargetOfItsIdLeaves) {
    // Which of two entities with the id leaves does not matter; leaving by removal and by losing the
    // EditorProperties both count, and so does the linked entity after its id changed.
    enum class Leaving { first, second, firstLosesProperties, firstRenamed };
    for (const Leaving leaving :
         {Leaving::first, Leaving::second, Leaving::firstLosesProperties, Leaving::firstRenamed}) {
        SCOPED_TRACE(static_cast<int>(leaving));
        Engine local;
        const auto followSystem = std::make_shared<BasicFollowerSystem>();
        local.addSystem(followSystem, SystemPriorities::move);
        const auto first = named("boss", 10, 10);
        const auto second = named("boss", 50, 50);
        const auto chaser = follower("boss");
        for (const auto& e : {first, second, chaser}) local.addEntity(e);
        BrenApp::tweens.update(BrenApp::timeStep);
        local.update(BrenApp::timeStep);
        EXPECT_EQ(at(chaser).x, 10) << "the first entity of the id is followed";

        // No update follows before the target leaves, so a chaser that still held its link would
        // end at 20, and one that linked anew to the boss added below would end at 70. Staying at
        // 10 rules out both.
        moveTo(first, 20, 20);
        switch (leaving) {
            case Leaving::first:
                local.removeEntity(first);
                break;
            case Leaving::second:
                local.removeEntity(second);
                break;
            case Leaving::firstLosesProperties:
                first->remove<EditorProperties>();
                break;
            case Leaving::firstRenamed:
                // The id no longer matches when the entity leaves, so the link has to be ended
                // through the entity itself, not through its id.
                first->get<EditorProperties>()->id = "ghost";
                local.removeEntity(first);
                break;
        }
        local.addEntity(named("boss", 70, 70));
        for (int i = 0; i < 3; ++i) {
            BrenApp::tweens.update(BrenApp::timeStep);
            local.update(BrenApp::timeStep);
        }
        EXPECT_EQ(at(chaser).x, 10) << "stays where it was";
        local.removeAllSystems();
    }
}

TEST_F(BasicFollowerSystemTest, FollowersThatArriveOrComeBackAfterTheLinkPassNeverFollow) {
    const auto boss = named("boss", 100, 200);
    const auto early = follower("boss");
    engine.addEntity(boss);
    engine.addEntity(early);
    frame();
    ASSERT_EQ(at(early).x, 100);

    const auto late = follower("boss");
    engine.addEntity(late);
    // The early follower goes back to its pool and is taken again.
    engine.removeEntity(early);
    engine.addEntity(early);
    moveTo(boss, 300, 300);
    frame();
    frame();
    EXPECT_EQ(at(late).x, 1);
    EXPECT_EQ(at(early).x, 100);
}

TEST_F(BasicFollowerSystemTest, UnmatchedEmptyAndTransformlessTargetsLeaveTheFollowerWhereItIs) {
    // Its id equals the empty followId of noId, yet an empty id must not count as a match. The
    // entity named "input" does match but has no Transform to follow.
    const auto nameless = named("", 100, 100);
    const auto bare = std::make_shared<Entity>();
    auto properties = std::make_shared<EditorProperties>();
    properties->id = "input";
    bare->add(properties);
    const auto noId = follower("");
    const auto noMatch = follower("nobody");
    const auto toBare = follower("input");
    for (const auto& e : {nameless, bare, noId, noMatch, toBare}) engine.addEntity(e);
    frame();
    frame();
    for (const auto& e : {noId, noMatch, toBare}) {
        EXPECT_EQ(at(e).x, 1);
        EXPECT_EQ(at(e).y, 2);
    }
}

TEST_F(BasicFollowerSystemTest, RemovingTheSystemBeforeTheLinkPassDropsThePass) {
    const auto boss = named("boss", 100, 200);
    const auto chaser = follower("boss");
    engine.addEntity(boss);
    engine.addEntity(chaser);
    engine.removeSystem(system);
    // The pending pass is registered under the system's pointer and must go with the system, or it
    // would run for a system that is no longer in the engine.
    EXPECT_FALSE(BrenApp::tweens.isTweening(system.get()));
    engine.addSystem(system, SystemPriorities::move);
    frame();
    EXPECT_EQ(at(chaser).x, 100) << "adding the system again schedules a pass of its own";
}

TEST_F(BasicFollowerSystemTest, AFollowersBodyTurnsKinematicAndMovesWithIt) {
    auto& world = utils::PhysicsOperations::getWorld();
    platform::physics::BodyDef def;
    def.type = platform::physics::BodyType::Dynamic;
    // The same point as the follower's Transform, so the body has to travel together with it.
    def.origin = {1, 2};
    platform::physics::ShapeDef shape;
    shape.geometry = platform::physics::Box{};
    def.shapes.push_back(shape);
    const auto chaser = follower("boss", 0, -40);
    auto body = std::make_shared<components::RigidBody>();
    body->body = world.createBody(def);
    ASSERT_TRUE(body->hasBody());
    chaser->add(body);
    engine.addEntity(named("boss", 100, 200));
    engine.addEntity(chaser);
    frame();
    // The body was made Dynamic; the switch to Kinematic leaves its position to the system. It
    // must land where the Transform does: x 100, and y 200 - 40 = 160.
    EXPECT_EQ(world.type(body->body), platform::physics::BodyType::Kinematic);
    const platform::physics::Vec2 position = world.position(body->body);
    EXPECT_DOUBLE_EQ(position.x, 100);
    EXPECT_DOUBLE_EQ(position.y, 160);
    // The world comes from getWorld() and is not this test's own, so the body is taken out by
    // hand.
    world.removeBody(body->body);
}

}  // namespace
}  // namespace brenvale::systems
