/*
 * Turns a pin entity into physics constraints between the bodies beneath it and keeps the pin's
 * Transform on the moving joint. On update a node without bInited goes through setUp, which picks
 * the bodies, builds a support if there is only one, and adds the pivot, limit and motor. Later
 * updates go through follow, which ends the joint when a part of it is gone. Failure, loss and
 * node removal share takeApart, which empties the handles in the component. The component
 * therefore holds the whole state of a joint, and the system keeps only the engine and world
 * pointers.
 */
#include "brenvale/systems/RevoluteJointSystem.h"

#include <utility>

#include "brenvale/BrenApp.h"
#include "brenvale/components/ColliderBox.h"
#include "brenvale/components/Collisions.h"
#include "brenvale/components/EditorProperties.h"
#include "brenvale/components/RigidBody.h"
#include "brenvale/utils/PhysicsOperations.h"

namespace brenvale::systems {

namespace ph = platform::physics;
using platform::ecs::Entity;
using utils::PhysicsOperations;

namespace {

// Half the side of the box searched for bodies under the pin.
constexpr double kPinReach = 0.1;

bool isSupport(const Entity* entity, const std::string& id) {
    if (entity == nullptr) return false;
    const auto properties = entity->get<components::EditorProperties>();
    return properties && properties->id == id;
}

}  // namespace

RevoluteJointSystem::RevoluteJointSystem(std::shared_ptr<utils::GameConfig> config,
                                         std::shared_ptr<platform::ecs::Engine> engine)
    : config(std::move(config)), engine(std::move(engine)) {}

std::string RevoluteJointSystem::supportId(const Entity& joint) {
    const auto properties = joint.get<components::EditorProperties>();
    return (properties ? properties->id : std::string()) + kSupportSuffix;
}

void RevoluteJointSystem::addToEngine(platform::ecs::Engine& engine) {
    host_ = &engine;
    world = &PhysicsOperations::getWorld();
    SubscribingSystem::addToEngine(engine);
}

// host_ is cleared last because taking a joint apart may still need it to remove the support
// entity.
void RevoluteJointSystem::removeFromEngine(platform::ecs::Engine& engine) {
    SubscribingSystem::removeFromEngine(engine);  // every departure takes its joint apart
    host_ = nullptr;
}

// Clearing bInited lets the same component be set up afresh if its entity joins an engine again.
void RevoluteJointSystem::nodeRemoved(const NodePtr& node) {
    takeApart(*node);
    node->revoluteJoint->bInited = false;
}

void RevoluteJointSystem::update(double) {
    if (!bActive || !nodes) return;
    for (const auto& node : *nodes) {
        // A joint that follow has ended keeps bInited true with an empty pivot, so neither branch
        // takes it again. A failed setUp leaves bInited false and would be tried again while the
        // node remains.
        if (!node->revoluteJoint->bInited)
            setUp(*node);
        else if (node->revoluteJoint->pivotJoint != ph::JointId{})
            follow(*node);
    }
}

void RevoluteJointSystem::collectEntity(const EntityPtr& entity) {
    if (collect)
        collect(entity);
    else if (BrenApp::instance != nullptr)
        BrenApp::instance->collectEntity(entity);
    else if (host_ != nullptr)
        host_->removeEntity(entity);
}

void RevoluteJointSystem::setUp(node::RevoluteJointNode& node) {
    components::RevoluteJoint& joint = *node.revoluteJoint;
    const ph::Vec2 pin{node.transform->x, node.transform->y};
    const std::string support = supportId(*node.entity);

    ph::BodyId a;
    ph::BodyId b;
    const Entity* entityA = nullptr;
    // The larger y is passed first: a pin at (100, 50) searches x from 99.9 to 100.1 and y from
    // 50.1 down to 49.9.
    for (const ph::BodyId body : PhysicsOperations::bodiesInAABB(pin.x - kPinReach, pin.y + kPinReach,
                                                                 pin.x + kPinReach, pin.y - kPinReach)) {
        const Entity* entity = PhysicsOperations::entityPointerOf(body);
        // The joint's own support may lie under the pin too and must not be taken for one of the
        // bodies to join.
        if (isSupport(entity, support)) continue;
        if (a == ph::BodyId{}) {
            a = body;
            entityA = entity;
        } else if (entity != entityA || entity == nullptr) {
            // The second body must belong to another entity than the first; bodies without an
            // entity count as distinct from each other.
            b = body;
            break;
        }
    }
    // Nothing under the pin, or a lone static body, leaves nothing to turn, so the pin itself is
    // given up.
    if (a == ph::BodyId{} || (b == ph::BodyId{} && world->type(a) == ph::BodyType::Static)) {
        collectEntity(node.entity);
        return;
    }
    joint.bodyA = a;
    if (b == ph::BodyId{}) b = buildSupport(node, support);
    // Both bodies are recorded before the pivot is attempted, so that takeApart can find and
    // collect a new support if the pivot is refused.
    joint.bodyB = b;

    ph::JointOptions options;
    options.collideBodies = false;
    // Chipmunk limits the correction's speed rather than the error mended per step.
    options.maxBias = kPivotMaxError / BrenApp::timeStep;
    joint.pivotJoint = world->addPivotJoint(a, b, pin, options);
    // No body to pin to (the support was not built), or a pair that cannot move at all.
    if (joint.pivotJoint == ph::JointId{}) {
        takeApart(node);
        collectEntity(node.entity);
        return;
    }
    if (joint.bAngleLimitEnabled) {
        // A limit of exactly 0 stands for the present angle between the bodies. With a at 0.2 and
        // b at 0.5, limits 0 and 1 become 0.3 and 1; two zeros hold the bodies at 0.3.
        const double relative = world->angle(b) - world->angle(a);
        joint.angleJoint =
            world->addRotaryLimitJoint(a, b, joint.angleLower == 0 ? relative : joint.angleLower,
                                       joint.angleUpper == 0 ? relative : joint.angleUpper, {false});
    }
    if (joint.bMotorEnabled)
        joint.motorJoint = world->addMotorJoint(a, b, joint.motorSpeed, joint.motorTorqueMax, {false});
    joint.bInited = true;
}

ph::BodyId RevoluteJointSystem::buildSupport(node::RevoluteJointNode& node, const std::string& id) {
    if (host_ == nullptr) return {};
    auto support = std::make_shared<Entity>(id);
    auto properties = std::make_shared<components::EditorProperties>();
    properties->id = id;
    support->add(properties);
    auto transform = std::make_shared<components::Transform>();
    transform->x = node.transform->x;
    transform->y = node.transform->y;
    support->add(transform);
    auto sprite = std::make_shared<components::SpriteRenderer>();
    sprite->drawable = node.display->drawable;
    sprite->visible = false;
    support->add(sprite);
    support->add(std::make_shared<components::ColliderBox>());
    auto collisions = std::make_shared<components::Collisions>();
    collisions->bEnabled = false;  // no contact with it is ever accepted
    support->add(collisions);
    auto rigidBody = std::make_shared<components::RigidBody>();
    rigidBody->bAllowRotation = false;
    support->add(rigidBody);
    // Every component has to be on the entity by now, since the body is built from them during
    // this call. The handle is read straight afterwards and is empty if no body was built.
    host_->addEntity(support);  // the body system builds its body on arrival
    return rigidBody->body;
}

void RevoluteJointSystem::follow(node::RevoluteJointNode& node) {
    components::RevoluteJoint& joint = *node.revoluteJoint;
    const bool held =
        world->exists(joint.pivotJoint) && world->isInWorld(joint.bodyA) && world->isInWorld(joint.bodyB);
    if (!held) {
        // Ended for good, even if the body comes back.
        takeApart(node);
        collectEntity(node.entity);
        return;
    }
    // The anchor is taken from body A, so the pin travels with that body.
    const ph::Vec2 anchor = world->jointAnchorA(joint.pivotJoint);
    node.transform->x = anchor.x;
    node.transform->y = anchor.y;
}

void RevoluteJointSystem::takeApart(node::RevoluteJointNode& node) {
    components::RevoluteJoint& joint = *node.revoluteJoint;
    // Emptying each handle makes a second call harmless, as when follow ends a joint and the node
    // is removed later.
    for (ph::JointId* constraint : {&joint.pivotJoint, &joint.angleJoint, &joint.motorJoint}) {
        if (*constraint != ph::JointId{}) world->removeJoint(*constraint);
        *constraint = {};
    }
    const std::string support = supportId(*node.entity);
    for (ph::BodyId* body : {&joint.bodyA, &joint.bodyB}) {
        if (*body == ph::BodyId{}) continue;
        // Only the support is collected; the bodies that were pinned merely lose their handles
        // here.
        if (const EntityPtr entity = PhysicsOperations::entityOf(*body);
            entity && isSupport(entity.get(), support))
            collectEntity(entity);
        *body = {};
    }
}

}  // namespace brenvale::systems
