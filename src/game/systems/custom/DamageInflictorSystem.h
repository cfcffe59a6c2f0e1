#pragma once

#include <memory>

#include "brenvale/systems/SubscribingSystem.h"
#include "game/nodes/DamageInflictorNode.h"

namespace game::systems::custom {

// Turns the ongoing contacts of inflictors into damage requests to the receivers they touch, both ways
// when both entities inflict, and records each inflictor's velocity once per frame, after the physics
// step, for the "contact" damage of the next step.
class DamageInflictorSystem : public brenvale::systems::SubscribingSystem<nodes::DamageInflictorNode> {
public:
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;

    DamageInflictorSystem() = default;
    ~DamageInflictorSystem() override { detach(); }

    void update(double time) override;

protected:
    void nodeAdded(const NodePtr& node) override;
    void nodeRemoved(const NodePtr& node) override;

private:
    static void collision(const EntityPtr& self, const EntityPtr& other);
};

}  // namespace game::systems::custom
