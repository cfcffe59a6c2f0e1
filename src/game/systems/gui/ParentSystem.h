#pragma once

#include <memory>

#include "brenvale/systems/SubscribingSystem.h"
#include "game/nodes/ParentNode.h"

namespace game::systems::gui {

// Makes every child follow its parent's position, scale and opacity. A child searches once for
// the first entity in the engine whose editor id is its parent_id; if that finds none it stays
// where it is until it leaves the engine and comes back. A new link takes effect from the
// next frame.
//
// Only an entity with Transform and SpriteRenderer, other than the child itself, can be a
// parent; an empty parent_id names none (the input entity carries the empty id).
class ParentSystem : public brenvale::systems::SubscribingSystem<nodes::ParentNode> {
public:
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;
    using Node = nodes::ParentNode;

    void update(double time) override;

private:
    void nodeAdded(const NodePtr& node) override;
    void nodeRemoved(const NodePtr& node) override;
    void search(Node& node) const;
    static void follow(Node& node);
};

}  // namespace game::systems::gui
