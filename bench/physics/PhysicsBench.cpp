// 1,000 box bodies with colliders and collision groups, stepped through the body and collision systems, and
// the same bodies stepped through bare Chipmunk calls with an equivalent group test and pose copy. Prints the
// ratio of their step times and the heap allocations of one steady engine step.
//
// The scene keeps its contacts steady: 250 pairs of a "bullet" sensor over an "enemy" box (accepted: touch
// and collision signals every step), every enemy overlapping a neighbouring enemy (touch only, ignored),
// and 250 plain boxes apart; everything drifts slowly together.
#include <benchmark/benchmark.h>
#include <chipmunk/chipmunk.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "brenvale/BrenApp.h"
#include "brenvale/components/ColliderBox.h"
#include "brenvale/components/Collisions.h"
#include "brenvale/components/RigidBody.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "brenvale/systems/CollisionSystem.h"
#include "brenvale/systems/RigidBodySystem.h"
#include "brenvale/systems/SystemPriorities.h"
#include "brenvale/utils/PhysicsOperations.h"
#include "platform/ecs/Engine.h"

namespace {

using brenvale::BrenApp;
using namespace brenvale::components;

enum class Role { bullet, enemy, plain };

// One planned body, shared by both benchmarks so that they step the same layout. x and y are the
// body's centre in pixels.
struct BodyPlan {
    Role role;
    double x, y;
};

constexpr int kPairs = 250;
constexpr double kDrift = 5;  // px/s, shared by all so contacts persist

// Builds the layout from indexes alone, without randomness, so each call returns the same 1,000
// bodies in the same order.
std::vector<BodyPlan> scene() {
    std::vector<BodyPlan> specs;
    for (int i = 0; i < kPairs; ++i) {
        // Columns of enemies 9 px apart (boxes 10 wide: neighbours overlap), a bullet over each.
        const double x = 20 + (i % 25) * 9.0 + (i / 25 % 2) * 400;
        // Each run of 25 pairs is a row, and rows alternate between a left block and a right block
        // 400 px over and 30 px down. For i = 30 the column is 5, the half is 1 and i / 50 is 0,
        // so the enemy stands at x = 20 + 45 + 400 = 465, y = 20 + 0 + 30 = 50.
        const double y = 20 + (i / 50) * 80.0 + (i / 25 % 2) * 30;
        specs.push_back({Role::enemy, x, y});
        // At 2 px off its enemy, a box 10 px wide also reaches the next enemy of the row: with
        // enemies at 20 and 29, the bullet at 22 covers 17 to 27 and the second enemy starts at
        // 24.
        specs.push_back({Role::bullet, x + 2, y + 2});
    }
    // Fills up to 1,000 bodies: 1000 - 2 * 250 = 500 plain boxes in 10 rows of 50. A pitch of 15
    // px leaves 5 px between boxes 10 px wide, so they never touch.
    for (int i = 0; i < 1000 - 2 * kPairs; ++i)
        specs.push_back({Role::plain, 20 + (i % 50) * 15.0, 430 + (i / 50) * 15.0});
    return specs;
}

struct Results {
    double engineStepSeconds = 0;
    double bareStepSeconds = 0;
    // Starts at -1 because 0 is a real result, the goal itself; main prints the line only from 0
    // up.
    double engineAllocationsPerStep = -1;
    long signals = 0;
};
Results results;

// Builds the scene as entities, warms it up and times whole engine updates. The library may call
// this several times with growing iteration counts; each call overwrites the results, so the last
// one is what main prints.
void engineStep(benchmark::State& state) {
    auto engine = std::make_shared<platform::ecs::Engine>();
    auto bodies = std::make_shared<brenvale::systems::RigidBodySystem>(nullptr, engine);
    auto collisions = std::make_shared<brenvale::systems::CollisionSystem>();
    engine->addSystem(bodies, brenvale::systems::SystemPriorities::move);
    engine->addSystem(collisions, brenvale::systems::SystemPriorities::resolveCollisions);
    long signals = 0;
    for (const BodyPlan& plan : scene()) {
        auto entity = std::make_shared<platform::ecs::Entity>();
        auto transform = std::make_shared<Transform>();
        transform->x = plan.x;
        transform->y = plan.y;
        entity->add(transform);
        entity->add(std::make_shared<SpriteRenderer>());
        auto box = std::make_shared<ColliderBox>();
        box->bTrigger = plan.role == Role::bullet;
        box->id = plan.role == Role::bullet ? "tip" : "body";
        entity->add(box);
        auto group = std::make_shared<Collisions>();
        group->collisionGroup->group = plan.role == Role::bullet  ? "bullet"
                                       : plan.role == Role::enemy ? "enemy"
                                                                  : "";
        if (plan.role == Role::bullet) group->collideWith->types = {"enemy"};
        if (plan.role == Role::enemy) group->collideWith->types = {"bullet"};
        // Every entity's listener adds to the one local counter, which is captured by reference
        // and so must outlive the listeners' last signal.
        group->collisionSignal.add(&signals, [&signals](const auto&, const auto&) { ++signals; });
        entity->add(group);
        auto rigidBody = std::make_shared<RigidBody>();
        rigidBody->type->group = "dynamic";
        entity->add(rigidBody);
        engine->addEntity(entity);
        brenvale::utils::PhysicsOperations::getWorld().setVelocity(rigidBody->body, {kDrift, 0});
    }
    for (int i = 0; i < 5; ++i) engine->update(BrenApp::timeStep);  // contact tables grow to size

    long steps = 0;
    // Drops the signals of the warm-up steps, which would otherwise raise the average per step.
    signals = 0;
    const long before = heapAllocations();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        engine->update(BrenApp::timeStep);
        ++steps;
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double perStep = double(heapAllocations() - before) / double(steps);
    state.counters["allocations/step"] = perStep;
    state.counters["signals/step"] = double(signals) / double(steps);
    results.engineStepSeconds = seconds / double(steps);
    results.engineAllocationsPerStep = perStep;
    // Integer division drops the fraction that the signals/step counter above keeps.
    results.signals = signals / steps;
    engine->removeAllSystems();
    // The physics world is reached through a static call and not through this engine, so the
    // entities are taken out explicitly before the next run.
    engine->removeAllEntities();
}

// The bare baseline: one cpSpace, the same bodies and shapes, a pre-solve with the same two-way group test
// on integers, and the pose copied out after each step.
struct BareBody {
    int group;   // 0 none, 1 bullet, 2 enemy
    int accept;  // the group accepted, 0 none
    double x = 0, y = 0, angle = 0;
};

// Returning false makes Chipmunk ignore the contact for this step, which keeps the overlapping
// enemies from being pushed apart. A bullet (group 1, accepts 2) and an enemy (group 2, accepts 1)
// pass in either order; two enemies fail, as 1 is not 2. Without the test against 0, two plain
// bodies would match each other.
cpBool barePreSolve(cpArbiter* arbiter, cpSpace*, cpDataPointer) {
    CP_ARBITER_GET_BODIES(arbiter, a, b);
    const auto* bodyA = static_cast<const BareBody*>(cpBodyGetUserData(a));
    const auto* bodyB = static_cast<const BareBody*>(cpBodyGetUserData(b));
    return bodyA->accept != 0 && bodyA->accept == bodyB->group && bodyB->accept == bodyA->group;
}

void bareStep(benchmark::State& state) {
    cpSpace* space = cpSpaceNew();
    cpSpaceSetIterations(space, 8);
    // No shape is given a collision type, so the default handler sees every touching pair.
    cpCollisionHandler* handler = cpSpaceAddDefaultCollisionHandler(space);
    handler->preSolveFunc = barePreSolve;
    const std::vector<BodyPlan> specs = scene();
    // Sized in full before the loop: the bodies keep pointers to these elements, and growing the
    // vector would leave them dangling.
    std::vector<BareBody> records(specs.size());
    std::vector<cpBody*> bodies;
    std::vector<cpShape*> shapes;
    for (std::size_t i = 0; i < specs.size(); ++i) {
        const BodyPlan& plan = specs[i];
        records[i].group = plan.role == Role::bullet ? 1 : plan.role == Role::enemy ? 2 : 0;
        records[i].accept = plan.role == Role::bullet ? 2 : plan.role == Role::enemy ? 1 : 0;
        cpBody* body = cpSpaceAddBody(space, cpBodyNew(0.1, cpMomentForBox(0.1, 10, 10)));
        cpBodySetPosition(body, cpv(plan.x, plan.y));
        cpBodySetVelocity(body, cpv(kDrift, 0));
        cpBodySetUserData(body, &records[i]);
        cpShape* shape = cpSpaceAddShape(space, cpBoxShapeNew(body, 10, 10, 0));
        // A sensor still reaches the pre-solve callback but gets no collision response.
        cpShapeSetSensor(shape, plan.role == Role::bullet);
        bodies.push_back(body);
        shapes.push_back(shape);
    }
    // The pose copy belongs to the timed step, since the engine's update is measured with its own.
    const auto step = [&] {
        cpSpaceStep(space, BrenApp::timeStep);
        for (cpBody* body : bodies) {
            auto* record = static_cast<BareBody*>(cpBodyGetUserData(body));
            const cpVect p = cpBodyGetPosition(body);
            record->x = p.x;
            record->y = p.y;
            record->angle = cpBodyGetAngle(body);
        }
    };
    for (int i = 0; i < 5; ++i) step();

    long steps = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        step();
        ++steps;
    }
    results.bareStepSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / double(steps);
    // Shapes go before bodies, because removing a shape still uses its body. cpSpaceFree frees
    // neither, so both are freed by hand.
    for (cpShape* shape : shapes) {
        cpSpaceRemoveShape(space, shape);
        cpShapeFree(shape);
    }
    for (cpBody* body : bodies) {
        cpSpaceRemoveBody(space, body);
        cpBodyFree(body);
    }
    cpSpaceFree(space);
}

}  // namespace

BENCHMARK(engineStep)->Unit(benchmark::kMicrosecond)->MinTime(2);
BENCHMARK(bareStep)->Unit(benchmark::kMicrosecond)->MinTime(2);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // A command-line filter can leave out either benchmark; its time then stays 0 and no ratio is
    // printed, which also avoids dividing by zero.
    if (results.engineStepSeconds > 0 && results.bareStepSeconds > 0)
        std::printf("step time ratio, engine / bare Chipmunk (goal at most 1.3): %.3f (%.1f us / %.1f us)\n",
                    results.engineStepSeconds / results.bareStepSeconds, 1e6 * results.engineStepSeconds,
                    1e6 * results.bareStepSeconds);
    if (results.engineAllocationsPerStep >= 0)
        std::printf(
            "heap allocations per steady engine step (goal 0): %.2f; collision signals per step: %ld\n",
            results.engineAllocationsPerStep, results.signals);
    return 0;
}
