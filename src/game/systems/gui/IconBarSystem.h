#pragma once

#include <memory>

#include "brenvale/systems/SubscribingSystem.h"
#include "game/nodes/IconBarNode.h"

namespace game::systems::gui {

// Draws each icon bar as a row of icons when its sprite's turn comes in the drawing pass;
// the sprite itself is hidden, so it must carry forceDraw for the turn to come. The icons are
// frame 0 of the asset's labels "on" and "off". The frame update does nothing.
class IconBarSystem : public brenvale::systems::SubscribingSystem<nodes::IconBarNode> {
public:
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;
    using Node = nodes::IconBarNode;

    // The row starts at the transform's x, shifted left for "right" and "center" by the width
    // of the drawable the sprite holds at this moment (not scaled); each next icon lies its
    // own width less interval further, scaled by scale_x. Afterwards the sprite is hidden and
    // in place again, holding the icon drawn last. An icon whose drawable is missing is skipped.
    // Only the icons that show on the screen are drawn.
    static void renderHandler(const EntityPtr& entity, const EntityPtr& viewportEntity);

private:
    void nodeAdded(const NodePtr& node) override;
    void nodeRemoved(const NodePtr& node) override;
};

}  // namespace game::systems::gui
