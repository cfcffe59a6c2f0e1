#pragma once

#include <memory>
#include <string>
#include <vector>

#include "brenvale/node/CollisionsNode.h"
#include "brenvale/systems/SubscribingSystem.h"
#include "platform/physics/World.h"

namespace brenvale::systems {

// Decides which contacts of the shared world count, from the entities' Collisions, and signals touches and
// collisions to both entities. Its handlers run inside the world step of RigidBodySystem; it has no work of
// its own per frame. Also answers the switch command "on/off".
class CollisionSystem : public SubscribingSystem<node::CollisionsNode> {
public:
    ~CollisionSystem() override;

    void addToEngine(platform::ecs::Engine& engine) override;
    void removeFromEngine(platform::ecs::Engine& engine) override;

    // The verdict on one touching shape pair for this step; dispatches the touch signals.
    bool preSolve(const platform::physics::PreContact& contact);
    // Once per step for every body pair whose shape pairs were all accepted; dispatches the collision
    // signals.
    void postSolve(const platform::physics::Interaction& interaction);

    platform::physics::World* world = nullptr;

private:
    void nodeAdded(const NodePtr& node) override;
    void nodeRemoved(const NodePtr& node) override;
    void switchCommand(node::CollisionsNode& node, const std::string& command);
    components::Collisions* collisionsOf(platform::physics::BodyId body, const platform::ecs::Entity& entity);

    // By body index: the contact path looks up each body's Collisions without a search.
    std::vector<platform::ecs::CachedComponent<components::Collisions>> collisionsByBody_;
};

}  // namespace brenvale::systems
