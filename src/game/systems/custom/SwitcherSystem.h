#pragma once

#include <memory>
#include <vector>

#include "brenvale/node/EditorPropertiesNode.h"
#include "brenvale/systems/SubscribingSystem.h"
#include "game/nodes/SwitcherNode.h"
#include "platform/ecs/NodeList.h"

namespace game::systems::custom {

// Turns the press of a switcher into switch commands: for each target (the switcher itself, or every
// entity bearing its id, in the order they entered the engine), each (component key, command) pair in
// turn goes to the target's component of that key when it has one that answers commands; then the
// switcher's sound and effect play at the target. All of it runs inside the press notification.
class SwitcherSystem : public brenvale::systems::SubscribingSystem<nodes::SwitcherNode> {
public:
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;

    SwitcherSystem() = default;
    ~SwitcherSystem() override;

    void addToEngine(platform::ecs::Engine& engine) override;
    void removeFromEngine(platform::ecs::Engine& engine) override;

    void press(const EntityPtr& switcher);

    std::shared_ptr<platform::ecs::NodeList<brenvale::node::EditorPropertiesNode>> editorNodes;

protected:
    void nodeAdded(const NodePtr& node) override;
    void nodeRemoved(const NodePtr& node) override;

private:
    // The press's targets, reused from press to press.
    std::vector<EntityPtr> targets_;
};

}  // namespace game::systems::custom
