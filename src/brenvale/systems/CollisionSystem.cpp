#include "brenvale/systems/CollisionSystem.h"

#include "brenvale/utils/PhysicsOperations.h"

namespace brenvale::systems {

using components::Collisions;
using components::ContactVerdict;
using platform::ecs::Entity;

namespace {

Entity* entityOf(std::uint64_t userData) {
    return utils::PhysicsOperations::entityFromData(userData);
}

bool accepts(const Collisions& self, const Collisions& other) {
    static const std::string noGroup;
    const std::string& group = other.collisionGroup ? other.collisionGroup->group : noGroup;
    return self.collideWith && self.collideWith->contains(group);
}

}  // namespace

CollisionSystem::~CollisionSystem() {
    if (!nodes) return;
    nodes->nodeAdded.remove(this);
    nodes->nodeRemoved.remove(this);
    for (const auto& node : *nodes) node->collisions->switchSignal.remove(this);
    world->setContactHandlers({}, {});
}

void CollisionSystem::addToEngine(platform::ecs::Engine& engine) {
    world = &utils::PhysicsOperations::getWorld();
    world->setContactHandlers([this](const platform::physics::PreContact& c) { return preSolve(c); },
                              [this](const platform::physics::Interaction& i) { postSolve(i); });
    nodes = engine.getNodeList<node::CollisionsNode>();
    for (const auto& node : *nodes) nodeAdded(node);
    nodes->nodeAdded.add(this, [this](const NodePtr& node) { nodeAdded(node); });
    nodes->nodeRemoved.add(this, [this](const NodePtr& node) { nodeRemoved(node); });
}

void CollisionSystem::removeFromEngine(platform::ecs::Engine& engine) {
    world->setContactHandlers({}, {});
    nodes->nodeAdded.remove(this);
    engine.releaseNodeList<node::CollisionsNode>();
    nodes->nodeRemoved.remove(this);
    nodes = nullptr;
}

void CollisionSystem::nodeAdded(const NodePtr& node) {
    node::CollisionsNode* const target = node.get();  // the signal lives in a component of the node
    node->collisions->switchSignal.add(
        this, [target, this](const auto&, const std::string& command) { switchCommand(*target, command); });
}

void CollisionSystem::nodeRemoved(const NodePtr& node) {
    Collisions& collisions = *node->collisions;
    collisions.touchSignal.removeAll();
    collisions.collisionSignal.removeAll();
    collisions.switchSignal.remove(this);
}

void CollisionSystem::switchCommand(node::CollisionsNode& node, const std::string& command) {
    if (command != "on/off") return;
    Collisions& collisions = *node.collisions;
    collisions.bEnabled = !collisions.bEnabled;
    // Out of the world the body keeps its pose and motion, and gets them back on return.
    if (node.rigidBody->hasBody()) world->setInWorld(node.rigidBody->body, collisions.bEnabled);
}

bool CollisionSystem::preSolve(const platform::physics::PreContact& contact) {
    Entity* const entityA = entityOf(contact.userA);
    Entity* const entityB = entityOf(contact.userB);
    if (entityA == nullptr || entityB == nullptr) return false;
    // Shares, not pointers: a listener may take the component off its entity.
    const std::shared_ptr<Collisions> a = entityA->get<Collisions>();
    const std::shared_ptr<Collisions> b = entityB->get<Collisions>();
    if ((a && !a->bEnabled) || (b && !b->bEnabled)) return false;
    // An entity without Collisions collides with everything not disabled, and hears nothing.
    if (!a || !b) return true;

    a->preFlag = ContactVerdict::accept;
    b->preFlag = ContactVerdict::accept;
    a->shape_id = contact.shapeIdA;
    b->shape_id = contact.shapeIdB;
    const std::shared_ptr<Entity> sharedA = entityA->shared_from_this();
    const std::shared_ptr<Entity> sharedB = entityB->shared_from_this();
    // Both hear of the touch, even when the first listener vetoes it.
    a->touchSignal.dispatch(sharedA, sharedB);
    b->touchSignal.dispatch(sharedB, sharedA);
    if (a->preFlag == ContactVerdict::ignore || b->preFlag == ContactVerdict::ignore) return false;
    return accepts(*b, *a) && accepts(*a, *b);
}

void CollisionSystem::postSolve(const platform::physics::Interaction& interaction) {
    Entity* const entityA = entityOf(interaction.userA);
    Entity* const entityB = entityOf(interaction.userB);
    if (entityA == nullptr || entityB == nullptr) return;
    const std::shared_ptr<Collisions> a = entityA->get<Collisions>();
    const std::shared_ptr<Collisions> b = entityB->get<Collisions>();
    if (!a || !b) return;
    const std::shared_ptr<Entity> sharedA = entityA->shared_from_this();
    const std::shared_ptr<Entity> sharedB = entityB->shared_from_this();
    a->collisionSignal.dispatch(sharedA, sharedB);
    b->collisionSignal.dispatch(sharedB, sharedA);
}

}  // namespace brenvale::systems
