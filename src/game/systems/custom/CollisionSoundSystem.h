#pragma once

#include <memory>

#include "brenvale/systems/SubscribingSystem.h"
#include "game/nodes/CollisionSoundNode.h"

namespace game::systems::custom {

// Plays a body's collision sound when, during a contact, its velocity after the solver differs from the
// one recorded after the previous frame's step by more than the threshold. Records the velocities once
// per frame, after the physics step; the contact handler allocates nothing.
class CollisionSoundSystem : public brenvale::systems::SubscribingSystem<nodes::CollisionSoundNode> {
public:
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;

    CollisionSoundSystem() = default;
    ~CollisionSoundSystem() override { detach(); }

    void update(double time) override;

protected:
    void nodeAdded(const NodePtr& node) override;
    void nodeRemoved(const NodePtr& node) override;

private:
    static void collision(const EntityPtr& self, const EntityPtr& other);
};

}  // namespace game::systems::custom
