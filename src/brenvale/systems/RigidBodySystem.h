#pragma once

#include <memory>
#include <vector>

#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/node/RigidBodyNode.h"
#include "brenvale/systems/SubscribingSystem.h"
#include "platform/physics/World.h"

namespace brenvale::utils {
class GameConfig;
}

namespace brenvale::systems {

class PhysicsDebugDrawing;

// Builds a body in the shared world for every entity with a RigidBody and a Transform, steps the world once
// per frame by the application's fixed time step and copies each body's pose back into its Transform.
// The Transform is read only when the body is built; afterwards the body leads. With vorel_debugDraw
// set, the world is drawn over the game after each step while the system is in an engine.
class RigidBodySystem : public SubscribingSystem<node::RigidBodyNode> {
public:
    // config: the vorel_ keys of its record; without one the world has no gravity, the solver 8
    // iterations and no debug drawing.
    RigidBodySystem(std::shared_ptr<utils::GameConfig> config, std::shared_ptr<platform::ecs::Engine> engine);
    ~RigidBodySystem() override;

    void addToEngine(platform::ecs::Engine& engine) override;
    void removeFromEngine(platform::ecs::Engine& engine) override;
    void update(double time) override;

    // Builds the entity's body unless it has one. An entity whose origin is not a finite number gets none.
    void setupBody(node::RigidBodyNode& node);
    void removeBody(node::RigidBodyNode& node);

    // While false the world is not stepped and no Transform is written.
    bool bActive = true;
    std::shared_ptr<utils::GameConfig> config;
    platform::physics::World* world = nullptr;
    std::shared_ptr<platform::ecs::Engine> engine;

private:
    void nodeAdded(const NodePtr& node) override { setupBody(*node); }
    void nodeRemoved(const NodePtr& node) override { removeBody(*node); }
    double configNumber(const char* key, double fallback) const;

    // By body index: the pose copy finds each entity's sprite without a search.
    std::vector<platform::ecs::CachedComponent<components::SpriteRenderer>> spritesByBody_;
    std::unique_ptr<PhysicsDebugDrawing> debugDrawing_;
    // setupBody's, reused: a body is made for every bullet that joins, and the shape list keeps its room.
    platform::physics::BodyDef bodyDef_;
};

}  // namespace brenvale::systems
