#pragma once

#include <memory>

#include "game/nodes/ParentNode.h"
#include "platform/ecs/Engine.h"
#include "platform/ecs/NodeList.h"
#include "platform/ecs/System.h"

namespace game::systems::gui {

// Makes every child follow its parent's position, scale and opacity. A child searches once for
// the first entity in the engine whose editor id is its parent_id; if that finds none it stays
// where it is until it leaves the engine and comes back. A new link takes effect from the
// next frame.
//
// Only an entity with Transform and SpriteRenderer, other than the child itself, can be a
// parent; an empty parent_id names none (the input entity carries the empty id).
class ParentSystem : public platform::ecs::System {
public:
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;
    using Node = nodes::ParentNode;

    ParentSystem() = default;
    ParentSystem(const ParentSystem&) = delete;
    ParentSystem& operator=(const ParentSystem&) = delete;

    void addToEngine(platform::ecs::Engine& engine) override;
    void removeFromEngine(platform::ecs::Engine& engine) override;
    void update(double time) override;

    std::shared_ptr<platform::ecs::NodeList<Node>> nodes;

private:
    void nodeAdded(const std::shared_ptr<Node>& node);
    void nodeRemoved(const std::shared_ptr<Node>& node);
    void search(Node& node) const;
    static void follow(Node& node);
};

}  // namespace game::systems::gui
