#pragma once

#include <memory>

#include "brenvale/systems/SubscribingSystem.h"
#include "game/nodes/HealthNode.h"

namespace game::systems::custom {

// Applies the damage sent through each Health's changeHealthSignal, reports it, and on every change
// that leaves the health at or below 0 signals death, plays the kill effect and sound and, with bKill,
// queues the entity for removal. Works on signals only. Its handler may be entered again from a
// listener (a death that deals damage); every call works on the Health of the entity it was given.
class HealthSystem : public brenvale::systems::SubscribingSystem<nodes::HealthNode> {
public:
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;

    HealthSystem() = default;
    ~HealthSystem() override { detach(); }

    // Dispatches the entity's whole curHealth as damage, which leaves exactly 0 and runs the death
    // rules. False, and nothing happens, when the entity has no Health.
    static bool kill(const EntityPtr& entity);

protected:
    void nodeAdded(const NodePtr& node) override;
    void nodeRemoved(const NodePtr& node) override;

private:
    void changeHealth(const EntityPtr& entity, double amount);
};

}  // namespace game::systems::custom
