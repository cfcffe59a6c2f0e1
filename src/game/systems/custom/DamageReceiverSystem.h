#pragma once

#include <memory>

#include "brenvale/objects/DamageTypes.h"
#include "brenvale/systems/SubscribingSystem.h"
#include "game/nodes/DamageReceiverNode.h"

namespace game::systems::custom {

// Weighs the damage that reaches a receiver against its damage types and passes the sum to its Health.
// From a contact, every pair of equal names in the receiver's and the inflictor's lists adds the product
// of the two factors ("contact": times the inflictor's change of velocity during the step) and plays the
// pair's effects and sounds; without contact only the given list's factors count. Runs inside the
// physics step, so a death and what it sets off happen inside the contact; allocates nothing.
class DamageReceiverSystem : public brenvale::systems::SubscribingSystem<nodes::DamageReceiverNode> {
public:
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;
    using DamageTypesPtr = std::shared_ptr<const brenvale::objects::DamageTypes>;

    DamageReceiverSystem() = default;
    ~DamageReceiverSystem() override { detach(); }

protected:
    void nodeAdded(const NodePtr& node) override;
    void nodeRemoved(const NodePtr& node) override;

private:
    static void getDamage(const EntityPtr& receiver, const EntityPtr& inflictor);
    static void getDamageContactless(const EntityPtr& receiver, const DamageTypesPtr& types);
    static void passToHealth(const EntityPtr& receiver, double damage);
};

}  // namespace game::systems::custom
