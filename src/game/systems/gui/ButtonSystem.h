#pragma once

#include <memory>

#include "brenvale/systems/SubscribingSystem.h"
#include "game/nodes/ButtonNode.h"

namespace game::systems::gui {

// Draws each button's caption into its texture: a fresh instance of the button's library clip
// gets the caption in the text field "caption" of its child "but", and is drawn once per pair of
// clip and caption under the key clip name + caption, shared by every button showing it. The
// frame update does nothing.
class ButtonSystem : public brenvale::systems::SubscribingSystem<nodes::ButtonNode> {
public:
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;
    using Node = nodes::ButtonNode;

    // Draws the entity's caption. An empty caption, an asset that names no library clip, or a
    // clip without "but" and its "caption" leave the drawable as it is.
    static void changedHandler(const EntityPtr& entity);

    // Cleared at a screen change; nothing depends on it.
    bool bActive = true;

private:
    void nodeAdded(const NodePtr& node) override;
    void nodeRemoved(const NodePtr& node) override;
};

}  // namespace game::systems::gui
