#pragma once

#include <memory>
#include <string>
#include <vector>

#include "brenvale/systems/SubscribingSystem.h"
#include "game/nodes/TeleporterNode.h"

namespace game::systems::custom {

// Sends a body that enters an enabled teleporter to its partner, the first other teleporter in this list
// that bears the same editor id. The move waits for a deferred call, outside the physics step: the body
// goes to the partner's position, its velocity reversed and scaled when the partner asks for it, then
// turned by the partner's rotation. A body whose move is pending is not sent again, so its velocity is
// turned once per contact however many of its shapes touch. Answers "on/off".
class TeleporterSystem : public brenvale::systems::SubscribingSystem<nodes::TeleporterNode> {
public:
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;

    // Seconds until a scheduled move: the next tween update, which comes before the next physics step.
    static constexpr double kMoveDelay = 0.0001;
    // The shape id a teleporter with bUseShape reacts to.
    static constexpr const char* kMouthShape = "teleporter";

    TeleporterSystem() = default;
    ~TeleporterSystem() override;

    void removeFromEngine(platform::ecs::Engine& engine) override;

protected:
    void nodeAdded(const NodePtr& node) override;
    void nodeRemoved(const NodePtr& node) override;

private:
    void teleporterTouchHandler(const EntityPtr& self, const EntityPtr& other);
    EntityPtr partnerOf(const platform::ecs::Entity& teleporter, const std::string& id) const;
    void move(const std::weak_ptr<platform::ecs::Entity>& body,
              const std::weak_ptr<platform::ecs::Entity>& exit);

    // The bodies whose move is pending.
    std::vector<const platform::ecs::Entity*> inTransit_;
    // Guards the pending moves: a system gone from memory never runs them.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace game::systems::custom
