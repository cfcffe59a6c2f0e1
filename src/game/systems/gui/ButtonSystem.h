#pragma once

#include <memory>

#include "game/nodes/ButtonNode.h"
#include "platform/ecs/Engine.h"
#include "platform/ecs/NodeList.h"
#include "platform/ecs/System.h"

namespace game::systems::gui {

// Draws each button's caption into its texture: a fresh instance of the button's library clip
// gets the caption in the text field "caption" of its child "but", and is drawn once per pair of
// clip and caption under the key clip name + caption, shared by every button showing it. The
// frame update does nothing.
class ButtonSystem : public platform::ecs::System {
public:
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;
    using Node = nodes::ButtonNode;

    ButtonSystem() = default;
    ButtonSystem(const ButtonSystem&) = delete;
    ButtonSystem& operator=(const ButtonSystem&) = delete;

    void addToEngine(platform::ecs::Engine& engine) override;
    void removeFromEngine(platform::ecs::Engine& engine) override;

    // Draws the entity's caption. An empty caption, an asset that names no library clip, or a
    // clip without "but" and its "caption" leave the drawable as it is.
    static void changedHandler(const EntityPtr& entity);

    // Cleared at a screen change; nothing depends on it.
    bool bActive = true;

    std::shared_ptr<platform::ecs::NodeList<Node>> nodes;

private:
    void nodeAdded(const std::shared_ptr<Node>& node);
    void nodeRemoved(const std::shared_ptr<Node>& node);
};

}  // namespace game::systems::gui
