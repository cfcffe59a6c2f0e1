#pragma once

#include <memory>

#include "brenvale/systems/SubscribingSystem.h"
#include "game/nodes/KillOnClickNode.h"

namespace game::systems::custom {

// Kills an entity when its clickable sprite is pressed: through its Health when it has one (with the
// Health's own effect, sound and bKill), else by removing it; then plays the KillOnClick's effect and
// sound in both cases. Works on signals only.
class KillOnClickSystem : public brenvale::systems::SubscribingSystem<nodes::KillOnClickNode> {
public:
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;

    KillOnClickSystem() = default;
    ~KillOnClickSystem() override { detach(); }

protected:
    void nodeAdded(const NodePtr& node) override;
    void nodeRemoved(const NodePtr& node) override;

private:
    static void pressed(const EntityPtr& entity);
};

}  // namespace game::systems::custom
