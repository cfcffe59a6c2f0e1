/*
 * Runs RigidBodySystem on small scenes and compares the entity's Transform and sprite with the
 * body in the shared physics world and with point or box queries on it. Adding an entity to the
 * engine builds its body and shapes at once, a step moves the body and writes its centre of mass
 * to the Transform, and removing the entity or the system destroys the body. Several tests
 * therefore query right after adding, without a step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "RigidBodyTestScene.h"
#include "brenvale/systems/SpritePlacement.h"
#include "platform/physics/Geometry.h"
#include "support/CaseNames.h"

namespace physics_test {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

using RigidBodySystemTest = PhysicsScene;

// The box sits 10 right of the entity's origin, so the centre of mass is at 100 + 10 = 110 and the
// Transform moves there. localCOM holds the way back from the centre of mass to the origin, -10,
// and the sprite receives the same value.
TEST_F(RigidBodySystemTest, OffsetBoxPutsTheTransformOnTheCentreOfMassAfterOneStep) {
    const auto entity = bodyEntity("dynamic", 100, 100, {box(10, 10, 10, 0)});
    step();
    EXPECT_DOUBLE_EQ(transformOf(entity).x, 110);
    EXPECT_DOUBLE_EQ(transformOf(entity).y, 100);
    const Vec2 localCOM = entity->get<RigidBody>()->localCOM;
    EXPECT_DOUBLE_EQ(localCOM.x, -10);
    EXPECT_DOUBLE_EQ(localCOM.y, 0);
    const auto& spriteCOM = entity->get<SpriteRenderer>()->localCOM();
    EXPECT_DOUBLE_EQ(spriteCOM.x, -10);
    EXPECT_DOUBLE_EQ(spriteCOM.y, 0);
}

TEST_F(RigidBodySystemTest, TurnedBodyKeepsItsShapesWhereTheyWere) {
    const auto entity = std::make_shared<platform::ecs::Entity>();
    auto transform = std::make_shared<Transform>();
    transform->x = 100;
    transform->y = 100;
    transform->rotation = M_PI / 2;  // the offset (10, 0) turns to (0, 10) on the y-down screen
    entity->add(transform);
    entity->add(box(4, 4, 10, 0));
    entity->add(std::make_shared<RigidBody>());
    engine->addEntity(entity);
    // No step has run, so the turned shape must already be in place from addEntity. The box is 4
    // across and would miss this point if its offset were left unturned at (110, 100).
    EXPECT_EQ(PhysicsOperations::bodiesInPoint(100, 110).size(), 1u);
    step();
    EXPECT_NEAR(transformOf(entity).x, 100, 1e-9);
    EXPECT_NEAR(transformOf(entity).y, 110, 1e-9);
    EXPECT_DOUBLE_EQ(transformOf(entity).rotation, M_PI / 2);
}

TEST_F(RigidBodySystemTest, AScaledBodysSpriteStaysOnItsShapes) {
    // A 20 x 20 picture centred on the entity's origin, and a box 10 to its right before the scale of 2:
    // the box's centre lies 20 from the sprite's, turned with the body.
    for (const double rotation : {0.0, M_PI / 2}) {
        SCOPED_TRACE(rotation);
        const auto entity = bodyEntity("dynamic", 100, 100, {box(10, 10, 10, 0)});
        Transform& transform = transformOf(entity);
        transform.scale_x = transform.scale_y = 2;
        transform.rotation = rotation;
        // bodyEntity has already built the shapes at scale 1. No step has run yet, so the
        // Transform still holds the origin (100, 100) when the body is rebuilt.
        engine->removeEntity(entity);  // built again with the scale
        engine->addEntity(entity);
        auto& sprite = *entity->get<SpriteRenderer>();
        brenvale::objects::RenderData picture;
        picture.rect = {0, 0, 20, 20};
        picture.offset = {-10, -10};
        step();

        // The offset of 10 doubles to 20: the centre of mass is at (120, 100) unturned and at
        // (100, 120) after the quarter turn.
        EXPECT_NEAR(transform.x, 100 + 20 * std::cos(rotation), 1e-9);
        EXPECT_NEAR(transform.y, 100 + 20 * std::sin(rotation), 1e-9);
        // The picture's centre is where the origin was built, not pushed out by the scale.
        float centreX = 0, centreY = 0;
        brenvale::systems::spritePlacement(transform, sprite, picture, nullptr).apply(0, 0, centreX, centreY);
        EXPECT_NEAR(centreX, 100, 1e-4);
        EXPECT_NEAR(centreY, 100, 1e-4);
        engine->removeEntity(entity);
    }
}

// A pair of scales with the sizes expected from them. The circle takes one factor, the x scale or,
// when that is 0, the y scale; the box takes each scale on its own axis. So {2, 3} gives a radius
// of 2 * 10 = 20 and box halves of 2 * 5 = 10 and 3 * 5 = 15.
struct ScaleCase {
    double scaleX;
    double scaleY;
    double radius;  // of the circle of radius 10
    double halfWidth;
    double halfHeight;  // of the box 10 by 10 beside it
};

class CircleScaling : public PhysicsScene, public ::testing::WithParamInterface<ScaleCase> {};

// Measured by point queries just inside and just outside each edge.
TEST_P(CircleScaling, CircleScalesUniformlyWhileTheBoxTakesBothScales) {
    const ScaleCase c = GetParam();
    auto circle = std::make_shared<ColliderCircle>();
    circle->offset_x = -100;  // 100 px left of the origin, before scaling
    const auto entity = std::make_shared<platform::ecs::Entity>();
    auto transform = std::make_shared<Transform>();
    transform->x = 400;
    transform->y = 250;
    transform->scale_x = c.scaleX;
    transform->scale_y = c.scaleY;
    entity->add(transform);
    entity->add(circle);
    entity->add(box(10, 10, 100, 0));
    entity->add(std::make_shared<RigidBody>());
    engine->addEntity(entity);

    // A circle scales uniformly, its offset with it.
    const double circleX = 400 - 100 * (c.scaleX == 0 ? c.scaleY : c.scaleX);
    // For {0, 3} the factor falls back to 3, so the circle is centred at 400 - 300 = 100 with
    // radius 30, and the probes at 129.5 and 130.5 bracket its right edge.
    EXPECT_EQ(PhysicsOperations::bodiesInPoint(circleX + c.radius - 0.5, 250).size(), 1u);
    EXPECT_EQ(PhysicsOperations::bodiesInPoint(circleX + c.radius + 0.5, 250).size(), 0u);
    EXPECT_EQ(PhysicsOperations::bodiesInPoint(circleX, 250 - c.radius + 0.5).size(), 1u);
    if (c.halfWidth == 0) return;  // a box scaled by 0 across has no area left
    const double boxX = 400 + 100 * c.scaleX;
    EXPECT_EQ(PhysicsOperations::bodiesInPoint(boxX + c.halfWidth - 0.5, 250).size(), 1u);
    EXPECT_EQ(PhysicsOperations::bodiesInPoint(boxX + c.halfWidth + 0.5, 250).size(), 0u);
    EXPECT_EQ(PhysicsOperations::bodiesInPoint(boxX, 250 + c.halfHeight - 0.5).size(), 1u);
    EXPECT_EQ(PhysicsOperations::bodiesInPoint(boxX, 250 + c.halfHeight + 0.5).size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Scales, CircleScaling,
                         ::testing::Values(ScaleCase{1, 1, 10, 5, 5}, ScaleCase{2, 2, 20, 10, 10},
                                           ScaleCase{2, 3, 20, 10, 15}, ScaleCase{0, 3, 30, 0, 15}));

TEST_F(RigidBodySystemTest, ConcaveOutlineBecomesConvexPiecesWithTheCollidersMaterial) {
    auto polygon = std::make_shared<ColliderPolygon>();
    // An L of area 300.
    polygon->pointsArray->points = {0, 0, 20, 0, 20, 10, 10, 10, 10, 20, 0, 20};
    polygon->material->data->density = 2;
    const auto entity = bodyEntity("dynamic", 100, 100, {polygon});
    EXPECT_GT(world().shapeCount(bodyOf(entity)), 1u);
    // The area is 20 * 10 + 10 * 10 = 300. The pieces together must weigh as much as the whole
    // outline, so an overlap or a gap between them would show in the mass.
    EXPECT_NEAR(world().mass(bodyOf(entity)), 2 * 300 * platform::physics::kMassScale, 1e-9);
    // The corner cut out of the L is no part of the body.
    EXPECT_TRUE(PhysicsOperations::bodiesInPoint(115, 115).empty());
    // Outline points count from the entity's origin at (100, 100), so this is (5, 15) in the L's
    // lower arm, and (115, 115) is (15, 15) in its notch.
    EXPECT_EQ(PhysicsOperations::bodiesInPoint(105, 115).size(), 1u);
}

TEST_F(RigidBodySystemTest, ConcaveTriggerPiecesAreSensorsCarryingTheCollidersId) {
    auto polygon = std::make_shared<ColliderPolygon>();
    polygon->bTrigger = true;
    polygon->id = "legs";
    polygon->pointsArray->points = {0, 0, 20, 0, 20, 10, 10, 10, 10, 20, 0, 20};
    const auto wall = bodyEntity("static", 100, 100, {polygon, collisionsOf("wall", {"probe"})});
    // With a single shape the id check would say nothing about split pieces, so the test stops
    // here.
    ASSERT_GT(world().shapeCount(bodyOf(wall)), 1u);
    std::vector<std::string> ids;
    wall->get<Collisions>()->touchSignal.add(this, [&](const EntityPtr& self, const EntityPtr&) {
        ids.push_back(self->get<Collisions>()->shape_id);
    });
    // One probe over each arm of the L, moving; a solid piece would stop it.
    const auto right = bodyEntity("dynamic", 115, 105, {box(2, 2), collisionsOf("probe", {"wall"})});
    const auto down = bodyEntity("dynamic", 105, 115, {box(2, 2), collisionsOf("probe", {"wall"})});
    // A velocity of 30 moves a body 1 px per step. After two steps this probe has gone from 115 to
    // 117 and, reaching 1 px to either side, is still within the arm that ends at 120.
    world().setVelocity(bodyOf(right), {30, 0});
    world().setVelocity(bodyOf(down), {0, 30});
    step(2);
    // At least one touch per probe and step, however the outline was split.
    EXPECT_GE(ids.size(), 4u);
    for (const std::string& id : ids) EXPECT_EQ(id, "legs");
    EXPECT_DOUBLE_EQ(world().velocity(bodyOf(right)).x, 30);
    EXPECT_DOUBLE_EQ(world().velocity(bodyOf(down)).y, 30);
}

// One damaged input and how far building is expected to get. built without inWorld means that the
// RigidBody has a body but its collider gave no usable shape, so the body stays out of the world.
struct UnusableCase : support::NamedCase {
    double x;
    double rotation;
    double scale;
    std::vector<double> points;  // empty: a 10 by 10 box instead of an outline
    bool built;                  // the entity has a body
    bool inWorld;
};

class UnusableInput : public PhysicsScene, public ::testing::WithParamInterface<UnusableCase> {};

// None of these may reach Chipmunk, whose debug build would end the program.
TEST_P(UnusableInput, NeverAbortsAndBuildsWhatCanBeBuilt) {
    const UnusableCase c = GetParam();
    std::vector<std::shared_ptr<platform::reflect::Object>> parts;
    if (c.points.empty()) {
        parts.push_back(box(10, 10));
    } else {
        auto polygon = std::make_shared<ColliderPolygon>();
        polygon->pointsArray->points = c.points;
        parts.push_back(polygon);
    }
    const auto entity = std::make_shared<platform::ecs::Entity>();
    auto transform = std::make_shared<Transform>();
    transform->x = c.x;
    transform->y = 50;
    transform->rotation = c.rotation;
    transform->scale_x = c.scale;
    transform->scale_y = c.scale;
    entity->add(transform);
    for (auto& part : parts) entity->add(part);
    auto rigidBody = std::make_shared<RigidBody>();
    rigidBody->type->group = "dynamic";
    entity->add(rigidBody);
    engine->addEntity(entity);
    world().setGravity({0, 100});
    step(3);
    // The world is shared between tests, so gravity goes back to zero, or bodies in later tests
    // would fall.
    world().setGravity({0, 0});
    EXPECT_EQ(rigidBody->hasBody(), c.built);
    // In the two cases without a body this asks about the id an empty RigidBody holds, and the
    // answer must be false.
    EXPECT_EQ(world().isInWorld(rigidBody->body), c.inWorld);
    if (c.inWorld) {
        EXPECT_TRUE(std::isfinite(transform->x));
        EXPECT_TRUE(std::isfinite(transform->rotation));
        EXPECT_GT(transform->y, 50);  // it falls
    }
}

// An unusable position leaves no body at all, while a NaN rotation or scale still gives a working
// one. In OddCount the trailing 7 has no partner, and the six numbers before it still form a
// triangle.
INSTANTIATE_TEST_SUITE_P(
    Inputs, UnusableInput,
    ::testing::Values(
        UnusableCase{"NaNPosition", kNaN, 0, 1, {}, false, false},
        UnusableCase{"InfinitePosition", std::numeric_limits<double>::infinity(), 0, 1, {}, false, false},
        UnusableCase{"NaNRotation", 50, kNaN, 1, {}, true, true},
        UnusableCase{"NaNScale", 50, 0, kNaN, {}, true, true},
        UnusableCase{"ZeroScale", 50, 0, 0, {}, true, false},
        UnusableCase{"NoShapeFromTwoPoints", 50, 0, 1, {0, 0, 10, 0}, true, false},
        UnusableCase{"OddCount", 50, 0, 1, {0, 0, 10, 0, 10, 10, 7}, true, true},
        UnusableCase{"NaNPoint", 50, 0, 1, {0, 0, kNaN, 0, 10, 10}, true, false},
        UnusableCase{"SelfCrossing", 50, 0, 1, {0, 0, 10, 10, 10, 0, 0, 10}, true, true}),
    support::caseName);

// An empty parts list gives the entity no collider, so the body exists without a shape to put in
// the world, and the step leaves the Transform's x where it was.
TEST_F(RigidBodySystemTest, BodyWithoutColliderStaysOutOfTheWorld) {
    const auto entity = bodyEntity("dynamic", 30, 40, {});
    step();
    EXPECT_TRUE(entity->get<RigidBody>()->hasBody());
    EXPECT_FALSE(world().isInWorld(bodyOf(entity)));
    EXPECT_DOUBLE_EQ(transformOf(entity).x, 30);
}

TEST_F(RigidBodySystemTest, InactiveSystemMovesNothingAndKeepsWhatOthersWrite) {
    const auto entity = bodyEntity("dynamic", 100, 100, {box(10, 10)});
    world().setVelocity(bodyOf(entity), {30, 0});
    bodies->bActive = false;
    transformOf(entity).x = 7;
    step(3);
    EXPECT_DOUBLE_EQ(transformOf(entity).x, 7);
    EXPECT_DOUBLE_EQ(world().position(bodyOf(entity)).x, 100);
    // The body is still at 100, because inactive steps are not made up for later. One active step
    // adds 1 px and overwrites the 7 written in between.
    bodies->bActive = true;
    step();
    EXPECT_DOUBLE_EQ(transformOf(entity).x, 101);  // the body leads again
}

TEST_F(RigidBodySystemTest, LeavingTheEngineTakesTheBodyAwayAndReturningBuildsANewOne) {
    const auto entity = bodyEntity("dynamic", 100, 100, {box(10, 10)});
    const BodyId first = bodyOf(entity);
    engine->removeEntity(entity);
    EXPECT_FALSE(entity->get<RigidBody>()->hasBody());
    EXPECT_FALSE(world().exists(first));
    EXPECT_FALSE(PhysicsOperations::destroyBody(first));  // removed twice: refused, harmless
    engine->addEntity(entity);
    EXPECT_TRUE(world().isInWorld(bodyOf(entity)));
    // The new body has a different id, so a kept copy of the old one does not lead to it.
    EXPECT_NE(bodyOf(entity), first);
}

TEST_F(RigidBodySystemTest, RemovingTheSystemEmptiesTheWorld) {
    const auto entity = bodyEntity("static", 100, 100, {box(10, 10)});
    const BodyId body = bodyOf(entity);
    // Only the system leaves. The entity stays in the engine, yet its body is destroyed and its
    // RigidBody lets go of it.
    engine->removeSystem(bodies);
    EXPECT_FALSE(world().exists(body));
    EXPECT_FALSE(entity->get<RigidBody>()->hasBody());
    EXPECT_TRUE(PhysicsOperations::bodiesInAABB(0, 500, 800, 0).empty());
}

TEST_F(RigidBodySystemTest, ImpulsesChangeVelocityByImpulseOverMass) {
    const auto entity = bodyEntity("dynamic", 100, 100, {box(20, 10)});
    const double mass = world().mass(bodyOf(entity));
    EXPECT_NEAR(mass, 200 * platform::physics::kMassScale, 1e-12);
    // The impulse acts at the body's own position, which for a box without offset is its centre of
    // mass, so it adds no spin. The velocity changes at once, with no step between.
    world().applyImpulseAtWorldPoint(bodyOf(entity), {100, -50}, world().position(bodyOf(entity)));
    EXPECT_NEAR(world().velocity(bodyOf(entity)).x, 100 / mass, 1e-9);
    EXPECT_NEAR(world().velocity(bodyOf(entity)).y, -50 / mass, 1e-9);
}

}  // namespace
}  // namespace physics_test
