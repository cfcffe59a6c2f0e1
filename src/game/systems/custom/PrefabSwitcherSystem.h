#pragma once

#include <memory>

#include "brenvale/systems/SubscribingSystem.h"
#include "game/nodes/PrefabSwitcherNode.h"

namespace game::systems::custom {

// Answers "on/off" on a prefab switcher by replacing its entity with a fresh instance of the prefab it
// names. The replacement takes the old entity's place (its origin, so the picture does not shift), its
// editor id and, as asked, its rotation and its body's motion; with bRepeat it is set up to switch back.
// The old entity returns to its pool at the end of the frame; the new one enters a hundredth of a second
// later, once the old one is gone.
class PrefabSwitcherSystem : public brenvale::systems::SubscribingSystem<nodes::PrefabSwitcherNode> {
public:
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;

    static constexpr double kAddDelay = 0.01;

    PrefabSwitcherSystem() = default;
    ~PrefabSwitcherSystem() override;

    void removeFromEngine(platform::ecs::Engine& engine) override;

    void switchPrefab(const EntityPtr& entity);

protected:
    void nodeAdded(const NodePtr& node) override;
    void nodeRemoved(const NodePtr& node) override;

private:
    // Guards the pending adds: a system gone from memory never runs them.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace game::systems::custom
