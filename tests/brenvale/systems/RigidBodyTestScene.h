/*
 * Sets up an engine with the joint, body and collision systems and offers builders for entities
 * and colliders, so that a test can describe a scene in a few lines and step it. googletest makes
 * a fresh fixture for each test, so the engine and systems start new, but the physics world is
 * reached through a static call and outlives them. TearDown therefore has to take the bodies out
 * again.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "brenvale/BrenApp.h"
#include "brenvale/components/ColliderBox.h"
#include "brenvale/components/ColliderCircle.h"
#include "brenvale/components/ColliderPolygon.h"
#include "brenvale/components/Collisions.h"
#include "brenvale/components/EditorProperties.h"
#include "brenvale/components/RevoluteJoint.h"
#include "brenvale/components/RigidBody.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "brenvale/systems/CollisionSystem.h"
#include "brenvale/systems/RevoluteJointSystem.h"
#include "brenvale/systems/RigidBodySystem.h"
#include "brenvale/systems/SystemPriorities.h"
#include "brenvale/utils/PhysicsOperations.h"
#include "platform/ecs/Engine.h"

namespace physics_test {

using namespace brenvale::components;
using brenvale::BrenApp;
using brenvale::systems::CollisionSystem;
using brenvale::systems::RevoluteJointSystem;
using brenvale::systems::RigidBodySystem;
using brenvale::systems::SystemPriorities;
using brenvale::utils::PhysicsOperations;
using platform::ecs::Engine;
using platform::physics::BodyId;
using platform::physics::Vec2;
using platform::physics::World;
using EntityPtr = std::shared_ptr<platform::ecs::Entity>;

// An engine with the three physics systems in the phases the application gives them, on the shared world.
class PhysicsScene : public ::testing::Test {
protected:
    void SetUp() override {
        joints->collect = [this](const EntityPtr& entity) { collected.push_back(entity); };
        engine->addSystem(joints, SystemPriorities::move);
        engine->addSystem(bodies, SystemPriorities::move);
        engine->addSystem(collisions, SystemPriorities::resolveCollisions);
    }
    void TearDown() override {
        // Removing the body system destroys the bodies it built, so the next test does not meet
        // them in the shared world.
        engine->removeAllSystems();
        engine->removeAllEntities();
    }

    static World& world() { return PhysicsOperations::getWorld(); }

    // An entity with a Transform at (x, y), a sprite, a RigidBody of that kind and the given components,
    // added to the engine.
    EntityPtr bodyEntity(const std::string& type, double x, double y,
                         std::vector<std::shared_ptr<platform::reflect::Object>> parts) {
        auto entity = std::make_shared<platform::ecs::Entity>();
        auto transform = std::make_shared<Transform>();
        transform->x = x;
        transform->y = y;
        entity->add(transform);
        entity->add(std::make_shared<SpriteRenderer>());
        for (auto& part : parts) entity->add(std::move(part));
        auto rigidBody = std::make_shared<RigidBody>();
        rigidBody->type->group = type;
        entity->add(rigidBody);
        // The body is built during this call from the components present, so the type and the
        // colliders have to be in place first.
        engine->addEntity(entity);
        return entity;
    }

    // Sizes are full widths before scaling, and the offset runs from the entity's origin to the
    // box's centre. A width of 10 with an offset of 10 spans 5 to 15.
    static std::shared_ptr<ColliderBox> box(double width, double height, double offsetX = 0,
                                            double offsetY = 0) {
        auto collider = std::make_shared<ColliderBox>();
        collider->width = width;
        collider->height = height;
        collider->offset_x = offsetX;
        collider->offset_y = offsetY;
        return collider;
    }

    static std::shared_ptr<Collisions> collisionsOf(const std::string& group, std::vector<std::string> with) {
        auto component = std::make_shared<Collisions>();
        component->collisionGroup->group = group;
        component->collideWith->types = std::move(with);
        return component;
    }

    // Read the id again after an entity has left and returned, since the new body has a new one.
    // The entity must have a RigidBody.
    static BodyId bodyOf(const EntityPtr& entity) { return entity->get<RigidBody>()->body; }
    static Transform& transformOf(const EntityPtr& entity) { return *entity->get<Transform>(); }

    void step(int steps = 1) {
        // In one update a velocity of 30 moves a body by 1 px.
        for (int i = 0; i < steps; ++i) engine->update(BrenApp::timeStep);
    }

    // Declared before bodies and joints because their initialisers pass it on, and members are
    // initialised in order of declaration.
    std::shared_ptr<Engine> engine = std::make_shared<Engine>();
    std::shared_ptr<RigidBodySystem> bodies = std::make_shared<RigidBodySystem>(nullptr, engine);
    std::shared_ptr<CollisionSystem> collisions = std::make_shared<CollisionSystem>();
    std::shared_ptr<RevoluteJointSystem> joints = std::make_shared<RevoluteJointSystem>(nullptr, engine);
    std::vector<EntityPtr> collected;
};

}  // namespace physics_test
