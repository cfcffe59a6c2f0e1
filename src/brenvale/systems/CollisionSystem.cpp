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

// The verdict once both sides have heard of the touch.
bool verdict(const Collisions& a, const Collisions& b) {
    if (a.preFlag == ContactVerdict::ignore || b.preFlag == ContactVerdict::ignore) return false;
    return accepts(b, a) && accepts(a, b);
}

// Most contacts have no listener on either side; they skip the shares and the dispatch.
bool heard(const Collisions& a, const Collisions& b, Collisions::ContactSignal Collisions::*signal) {
    return (a.*signal).numListeners() > 0 || (b.*signal).numListeners() > 0;
}

// The two sides of a contact, held as shares while listeners run: a listener may take a component off its
// entity, or let go of the entity.
struct HeldPair {
    HeldPair(Entity& first, Entity& second)
        : entityA(first.shared_from_this()),
          entityB(second.shared_from_this()),
          a(first.get<Collisions>()),
          b(second.get<Collisions>()) {}

    const std::shared_ptr<Entity> entityA;
    const std::shared_ptr<Entity> entityB;
    const std::shared_ptr<Collisions> a;
    const std::shared_ptr<Collisions> b;
};

}  // namespace

CollisionSystem::~CollisionSystem() {
    if (!nodes) return;
    detach();
    world->setContactHandlers({}, {});
}

void CollisionSystem::addToEngine(platform::ecs::Engine& engine) {
    world = &utils::PhysicsOperations::getWorld();
    world->setContactHandlers([this](const platform::physics::PreContact& c) { return preSolve(c); },
                              [this](const platform::physics::Interaction& i) { postSolve(i); });
    SubscribingSystem::addToEngine(engine);
}

void CollisionSystem::removeFromEngine(platform::ecs::Engine& engine) {
    world->setContactHandlers({}, {});
    SubscribingSystem::removeFromEngine(engine);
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
    if (command != components::switchCommand::onOff) return;
    Collisions& collisions = *node.collisions;
    collisions.bEnabled = !collisions.bEnabled;
    // Out of the world the body keeps its pose and motion, and gets them back on return.
    if (node.rigidBody->hasBody()) world->setInWorld(node.rigidBody->body, collisions.bEnabled);
}

inline Collisions* CollisionSystem::collisionsOf(platform::physics::BodyId body, const Entity& entity) {
    // Grows with the world's body table only, so a steady step allocates nothing.
    if (body.index >= collisionsByBody_.size()) [[unlikely]]
        collisionsByBody_.resize(std::size_t{body.index} + 1);
    return collisionsByBody_[body.index].find(entity);
}

bool CollisionSystem::preSolve(const platform::physics::PreContact& contact) {
    Entity* const entityA = entityOf(contact.userA);
    Entity* const entityB = entityOf(contact.userB);
    if (entityA == nullptr || entityB == nullptr) return false;
    Collisions* const a = collisionsOf(contact.bodyA, *entityA);
    Collisions* const b = collisionsOf(contact.bodyB, *entityB);
    if ((a && !a->bEnabled) || (b && !b->bEnabled)) return false;
    // An entity without Collisions collides with everything not disabled, and hears nothing.
    if (!a || !b) return true;

    a->preFlag = ContactVerdict::accept;
    b->preFlag = ContactVerdict::accept;
    // Mostly the same shape as in the last step: comparing is cheaper than assigning.
    if (a->shape_id != contact.shapeIdA) a->shape_id = contact.shapeIdA;
    if (b->shape_id != contact.shapeIdB) b->shape_id = contact.shapeIdB;
    if (!heard(*a, *b, &Collisions::touchSignal)) return verdict(*a, *b);
    // Both hear of the touch, even when the first listener vetoes it.
    const HeldPair held(*entityA, *entityB);
    held.a->touchSignal.dispatch(held.entityA, held.entityB);
    held.b->touchSignal.dispatch(held.entityB, held.entityA);
    return verdict(*held.a, *held.b);
}

void CollisionSystem::postSolve(const platform::physics::Interaction& interaction) {
    Entity* const entityA = entityOf(interaction.userA);
    Entity* const entityB = entityOf(interaction.userB);
    if (entityA == nullptr || entityB == nullptr) return;
    Collisions* const a = collisionsOf(interaction.bodyA, *entityA);
    Collisions* const b = collisionsOf(interaction.bodyB, *entityB);
    if (!a || !b || !heard(*a, *b, &Collisions::collisionSignal)) return;
    // The entities are held through the calls, the components need not be: a Collisions that a listener
    // takes off its entity leaves the collision nodes, which clears its listeners, so it is not signalled.
    const std::shared_ptr<Entity> sharedA = entityA->shared_from_this();
    const std::shared_ptr<Entity> sharedB = entityB->shared_from_this();
    a->collisionSignal.dispatch(sharedA, sharedB);
    if (collisionsOf(interaction.bodyB, *entityB) == b) b->collisionSignal.dispatch(sharedB, sharedA);
}

}  // namespace brenvale::systems
