#pragma once

#include <memory>

#include "brenvale/systems/SubscribingSystem.h"
#include "game/nodes/CollectableReceiverNode.h"

namespace game::systems::custom {

// Picks collectables up when a receiver's body touches them: the amount goes to the receiver's total of
// the first entry naming the collectable's type, the pickup plays its effect and sound, the collectable
// is queued for removal, and the two bodies pass through each other for the step. Runs inside the
// physics step's pre-contact decision; allocates nothing.
class CollectableReceiverSystem
    : public brenvale::systems::SubscribingSystem<nodes::CollectableReceiverNode> {
public:
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;

    CollectableReceiverSystem() = default;
    ~CollectableReceiverSystem() override { detach(); }

protected:
    void nodeAdded(const NodePtr& node) override;
    void nodeRemoved(const NodePtr& node) override;

private:
    static void touch(const EntityPtr& self, const EntityPtr& other);
};

}  // namespace game::systems::custom
