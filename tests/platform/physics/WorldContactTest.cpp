/*
 * Checks what the world reports when shapes touch and how callbacks steer a step. During step the
 * first handler is asked about touching shape pairs, and its answer decides whether they collide;
 * the second is then told once per step of a body pair that interacts. Recorder stores both
 * streams and lets a test swap the decision. Callbacks may also change the world: ids react at
 * once, but the work on the simulation waits until the step has ended.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/physics/PhysicsFixture.h"
#include "platform/physics/World.h"

namespace platform::physics {
namespace {

using namespace testing;

// Counts what the world reports, step by step.
struct Recorder {
    std::vector<PreContact> decisions;
    std::vector<Interaction> interactions;
    // Looked up at each call, so a test can replace it after attach. It accepts everything by
    // default.
    std::function<bool(const PreContact&)> verdict = [](const PreContact&) { return true; };

    // The handlers keep a pointer to this recorder, so it must stay in place and alive while the
    // world steps.
    void attach(World& world) {
        world.setContactHandlers(
            [this](const PreContact& c) {
                decisions.push_back(c);
                return verdict(c);
            },
            [this](const Interaction& i) { interactions.push_back(i); });
    }
    // Empties the records only; the verdict and the handlers stay.
    void reset() {
        decisions.clear();
        interactions.clear();
    }
};

TEST(WorldContacts, ConcaveSensorOutlineSplitsIntoShapesCarryingTheCallersId) {
    World world;
    Recorder rec;
    rec.attach(world);
    ShapeDef ell = polygon({{0, 0}, {0, 40}, {20, 40}, {20, 20}, {40, 20}, {40, 0}});
    ell.sensor = true;
    ell.id = "zone";
    const BodyId zone = world.createBody(body(BodyType::Static, {0, 0}, {ell}));
    ASSERT_GE(world.shapeCount(zone), 2u);
    // A wide box lying over both arms of the outline, so every piece touches it.
    const BodyId visitor = world.createBody(body(BodyType::Dynamic, {20, 10}, {box(60, 30)}));
    world.step(kStep);
    ASSERT_GE(rec.decisions.size(), 2u);
    for (const PreContact& c : rec.decisions) {
        EXPECT_TRUE(c.sensor);
        // The zone may come as either body of the pair, so its side is picked by comparing ids.
        EXPECT_EQ(c.bodyA == zone ? c.shapeIdA : c.shapeIdB, "zone");
    }
    // Several shape pairs touch, but they belong to one pair of bodies, hence a single signal.
    ASSERT_EQ(rec.interactions.size(), 1u);
    EXPECT_TRUE(rec.interactions[0].sensor);
    // A sensor pushes nothing.
    EXPECT_EQ(world.velocity(visitor), (Vec2{0, 0}));
}

// The engine's decision: an entity's own group must be among the other's accepted groups, both ways.
TEST(WorldContacts, GroupDecisionTouchesWithoutCollidingOrCollidesBothWays) {
    struct Side {
        std::string group;
        std::set<std::string> accepts;
    };
    struct Case {
        const char* name;
        Side a, b;
        bool collide;
    };
    const Case cases[] = {
        {"defaults", {"", {}}, {"", {}}, false},
        {"bullet and enemy", {"bullet", {"enemy"}}, {"enemy", {"bullet"}}, true},
        {"one way only", {"bullet", {"enemy"}}, {"enemy", {}}, false},
    };
    for (const Case& c : cases) {
        World world;
        Recorder rec;
        rec.attach(world);
        // Keyed by the userData given to body below, which the handler sees as userA and userB.
        const std::map<std::uint64_t, Side> sides = {{1, c.a}, {2, c.b}};
        rec.verdict = [&](const PreContact& p) {
            const Side& sa = sides.at(p.userA);
            const Side& sb = sides.at(p.userB);
            return sb.accepts.count(sa.group) > 0 && sa.accepts.count(sb.group) > 0;
        };
        const BodyId a = world.createBody(body(BodyType::Dynamic, {0, 0}, {box(20, 20)}, 1));
        const BodyId b = world.createBody(body(BodyType::Dynamic, {15, 0}, {box(20, 20)}, 2));
        // The boxes overlap by 5 at the start and close in by 2 units a step, so without a
        // collision they still touch in all three steps.
        world.setVelocity(a, {30, 0});
        world.setVelocity(b, {-30, 0});
        for (int step = 1; step <= 3; ++step) {
            world.step(kStep);
            // The answer does not carry over: the question comes once in every step, so the total
            // equals the step number.
            EXPECT_EQ(rec.decisions.size(), static_cast<std::size_t>(step)) << c.name;
        }
        EXPECT_EQ(rec.interactions.size(), c.collide ? 3u : 0u) << c.name;
        // Passing through keeps the speeds; colliding turns them.
        EXPECT_EQ(world.velocity(a).x == 30.0, !c.collide) << c.name;
    }
}

TEST(WorldContacts, SameChipmunkGroupNeverMeets) {
    World world;
    Recorder rec;
    rec.attach(world);
    ShapeDef s = box(20, 20);
    // Chipmunk drops pairs that share a nonzero group before any handler is asked, so nothing is
    // recorded even though the boxes overlap by 10.
    s.filter.group = 3;
    world.createBody(body(BodyType::Dynamic, {0, 0}, {s}));
    world.createBody(body(BodyType::Dynamic, {10, 0}, {s}));
    world.step(kStep);
    EXPECT_TRUE(rec.decisions.empty());
}

TEST(WorldContacts, VetoHoldsForOneStepAndTheNextStepAsksAgain) {
    World world;
    Recorder rec;
    rec.attach(world);
    int step = 1;
    // Reads step through the reference, so raising it below turns the refusal into acceptance.
    rec.verdict = [&](const PreContact&) { return step != 1; };
    const BodyId a = world.createBody(body(BodyType::Dynamic, {0, 0}, {box(20, 20)}));
    const BodyId b = world.createBody(body(BodyType::Dynamic, {18, 0}, {box(20, 20)}));
    world.setVelocity(a, {30, 0});
    world.step(kStep);
    EXPECT_EQ(rec.decisions.size(), 1u);
    EXPECT_TRUE(rec.interactions.empty());
    EXPECT_EQ(world.velocity(a), (Vec2{30, 0}));
    step = 2;
    world.step(kStep);
    EXPECT_EQ(rec.decisions.size(), 2u);
    ASSERT_EQ(rec.interactions.size(), 1u);
    EXPECT_FALSE(rec.interactions[0].sensor);
    // Now the contact acts: it takes speed from a and gives some to b, which was at rest.
    EXPECT_LT(world.velocity(a).x, 30.0);
    EXPECT_GT(world.velocity(b).x, 0.0);
}

TEST(WorldContacts, OngoingSignalComesOncePerBodyPairWhateverTheShapePairs) {
    struct Case {
        const char* name;
        bool vetoOne;
        std::size_t interactionsPerStep;
    };
    // Refusing the left box's pair silences the signal for the two bodies, even though the right
    // box's pair is accepted: hence 0 and not 1.
    for (const Case c : {Case{"all accepted", false, 1}, Case{"one shape pair vetoed", true, 0}}) {
        World world;
        Recorder rec;
        rec.attach(world);
        ShapeDef left = box(10, 10, {-10, 0});
        left.id = "left";
        ShapeDef right = box(10, 10, {10, 0});
        right.id = "right";
        const BodyId twin = world.createBody(body(BodyType::Dynamic, {0, 0}, {left, right}));
        // The floor's top edge is at y 4 and both boxes reach down to y 5, so the two shape pairs
        // touch from the start.
        const BodyId floor = world.createBody(body(BodyType::Static, {0, 9}, {box(100, 10)}));
        rec.verdict = [&](const PreContact& p) {
            const std::string_view id = p.bodyA == twin ? p.shapeIdA : p.shapeIdB;
            return !(c.vetoOne && id == "left");
        };
        for (int step = 1; step <= 3; ++step) {
            // Clears the records so that the counts below are those of one step.
            rec.reset();
            world.step(kStep);
            EXPECT_EQ(rec.decisions.size(), 2u) << c.name;
            ASSERT_EQ(rec.interactions.size(), c.interactionsPerStep) << c.name;
        }
        if (c.interactionsPerStep == 1) {
            std::vector<BodyId> contacts;
            world.contactsOf(floor, contacts);
            // The list names the twin once, although two of its shapes touch the floor.
            EXPECT_EQ(contacts, std::vector<BodyId>{twin});
        }
    }
}

TEST(WorldContacts, EveryKindOfPairIsSignalled) {
    struct Case {
        const char* name;
        BodyType a, b;
        bool sensor;
        bool signalled;
    };
    // In a pair of kinematic and static bodies neither can be pushed, but it is still signalled as
    // long as one is kinematic. Two static bodies are the one combination here that stays silent.
    const Case cases[] = {
        {"dynamic-static", BodyType::Dynamic, BodyType::Static, false, true},
        {"dynamic-dynamic sensor", BodyType::Dynamic, BodyType::Dynamic, true, true},
        {"static sensor-kinematic", BodyType::Static, BodyType::Kinematic, true, true},
        {"kinematic-static", BodyType::Kinematic, BodyType::Static, false, true},
        {"kinematic-kinematic", BodyType::Kinematic, BodyType::Kinematic, false, true},
        {"static-static", BodyType::Static, BodyType::Static, false, false},
    };
    for (const Case& c : cases) {
        World world;
        Recorder rec;
        rec.attach(world);
        const ShapeDef first = c.sensor ? sensor(box(20, 20)) : box(20, 20);
        world.createBody(body(c.a, {0, 0}, {first}));
        world.createBody(body(c.b, {10, 0}, {box(20, 20)}));
        for (int step = 0; step < 2; ++step) world.step(kStep);
        // Two steps give two signals, as the signal is repeated for as long as the pair touches.
        EXPECT_EQ(rec.interactions.size(), c.signalled ? 2u : 0u) << c.name;
        for (const Interaction& i : rec.interactions) EXPECT_EQ(i.sensor, c.sensor) << c.name;
    }
}

TEST(WorldContacts, StructuralChangesInsideCallbacksWaitForTheStepToEnd) {
    World world;
    Recorder rec;
    rec.attach(world);
    const BodyId a = world.createBody(body(BodyType::Dynamic, {0, 0}, {box(20, 20)}));
    const BodyId b = world.createBody(body(BodyType::Dynamic, {10, 0}, {box(20, 20)}));
    const BodyId c = world.createBody(body(BodyType::Dynamic, {100, 0}, {box(20, 20)}));
    const BodyId d = world.createBody(body(BodyType::Dynamic, {200, 0}, {box(20, 20)}));
    const JointId joint = world.addPivotJoint(c, d, {150, 0});
    ASSERT_TRUE(world.exists(joint));
    BodyId made;
    JointId late;
    // Starts as true so that the check after the step fails if the callback never ran.
    bool madeInWorldDuringStep = true;
    rec.verdict = [&](const PreContact&) {
        EXPECT_TRUE(world.isStepping());
        EXPECT_TRUE(world.removeBody(b));
        // The first removal counts at once for the id, so a second is refused although the step is
        // still running.
        EXPECT_FALSE(world.removeBody(b));
        EXPECT_TRUE(world.removeBody(c));  // takes its joint with it
        EXPECT_FALSE(world.exists(joint));
        EXPECT_TRUE(world.setType(d, BodyType::Static));
        // A body made during the step gets a valid id straight away but is not in the world yet. A
        // joint can already be attached to it.
        made = world.createBody(body(BodyType::Dynamic, {300, 0}, {box(20, 20)}));
        madeInWorldDuringStep = world.isInWorld(made);
        late = world.addPivotJoint(made, d, {300, 0});
        EXPECT_TRUE(world.exists(late));
        // Comes after the creations, so it has to sweep away the new body and joint as well as the
        // older bodies.
        world.clear();
        return true;
    };
    world.step(kStep);
    EXPECT_FALSE(madeInWorldDuringStep);
    // The removal cancelled the pair in this step; clear() removed everything else once the step ended.
    EXPECT_TRUE(rec.interactions.empty());
    EXPECT_FALSE(world.exists(a));
    EXPECT_FALSE(world.exists(made));
    EXPECT_FALSE(world.exists(late));
    rec.verdict = [](const PreContact&) { return true; };
    // The cleared world must still be usable, and outside a step a new body enters it immediately.
    const BodyId e = world.createBody(body(BodyType::Dynamic, {0, 0}, {box(20, 20)}));
    EXPECT_TRUE(world.isInWorld(e));
    world.step(kStep);
}

TEST(WorldContacts, ChangesFromTheOngoingSignalAreDeferredAndLaterPairsSkipped) {
    World world;
    Recorder rec;
    rec.attach(world);
    const BodyId floor = world.createBody(body(BodyType::Static, {0, 0}, {box(200, 10)}));
    // The boxes reach down to y -4 and the floor's top edge is at y -5, so both overlap it by 1
    // from the start. That gives two pairs with the floor in a single step.
    world.createBody(body(BodyType::Dynamic, {-50, -9}, {box(10, 10)}));
    const BodyId b = world.createBody(body(BodyType::Dynamic, {50, -9}, {box(10, 10)}));
    int calls = 0;
    // Replaces both of the recorder's handlers. With no decision handler the pairs count as
    // accepted, so the signal still comes.
    world.setContactHandlers(nullptr, [&](const Interaction&) {
        ++calls;
        world.removeBody(floor);
    });
    world.step(kStep);
    EXPECT_EQ(calls, 1);  // the second pair involved the floor, removed by the first call
    EXPECT_FALSE(world.exists(floor));
    // Losing the floor ends the pair but leaves the box itself in place.
    EXPECT_TRUE(world.exists(b));
}

}  // namespace
}  // namespace platform::physics
