#pragma once

#include <functional>
#include <memory>
#include <string>

#include "brenvale/node/RevoluteJointNode.h"
#include "brenvale/systems/SubscribingSystem.h"
#include "platform/physics/World.h"

namespace brenvale::utils {
class GameConfig;
}

namespace brenvale::systems {

// Pins the bodies under each joint entity together on the joint's first update, keeps the pin's Transform on
// the joint point afterwards, and ends the joint for good (queueing the joint entity, and its support, for
// removal) once one of its bodies has left the world. A pin over one movable body gets an invisible static
// support body to turn about.
class RevoluteJointSystem : public SubscribingSystem<node::RevoluteJointNode> {
public:
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;

    // Appended to the joint entity's id to name its support entity.
    static constexpr const char* kSupportSuffix = "_jointSupportRuntimeCreatedEntity";
    // The largest error the pivot corrects in one step, px.
    static constexpr double kPivotMaxError = 20;

    RevoluteJointSystem(std::shared_ptr<utils::GameConfig> config,
                        std::shared_ptr<platform::ecs::Engine> engine);

    void addToEngine(platform::ecs::Engine& engine) override;
    void removeFromEngine(platform::ecs::Engine& engine) override;
    void update(double time) override;

    // The EditorProperties id of the joint entity's support; a joint without EditorProperties has the id "".
    static std::string supportId(const platform::ecs::Entity& joint);

    // While false no joint is set up or followed, and a lost body goes unnoticed.
    bool bActive = true;
    std::shared_ptr<utils::GameConfig> config;
    platform::physics::World* world = nullptr;
    std::shared_ptr<platform::ecs::Engine> engine;
    // Queues an entity for removal at the end of the frame: the application's collectEntity; without an
    // application the entity leaves the engine at once.
    std::function<void(const EntityPtr&)> collect;

private:
    // A node's arrival does nothing: set-up waits for the first update, when every body has been built.
    void nodeRemoved(const NodePtr& node) override;
    void setUp(node::RevoluteJointNode& node);
    void follow(node::RevoluteJointNode& node);
    void takeApart(node::RevoluteJointNode& node);
    void collectEntity(const EntityPtr& entity);
    platform::physics::BodyId buildSupport(node::RevoluteJointNode& node, const std::string& id);

    platform::ecs::Engine* host_ = nullptr;
};

}  // namespace brenvale::systems
