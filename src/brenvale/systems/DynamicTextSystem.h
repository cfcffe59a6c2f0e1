#pragma once

#include <memory>

#include "brenvale/node/DynamicTextNode.h"
#include "brenvale/objects/TextHandler.h"
#include "brenvale/systems/SubscribingSystem.h"

namespace brenvale::systems {

// Lays every text out into a drawable of its own when it is filed and whenever it changes,
// and draws that drawable in place of the entity's sprite when the sprite renderer reaches
// the sprite. The frame update does nothing.
class DynamicTextSystem : public SubscribingSystem<node::DynamicTextNode> {
public:
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;

    // Lays the handler's text out with its style into a new renderData, which replaces (and
    // releases the texture of) the previous one. An empty text changes nothing, and so does
    // the want of an asset manager.
    static void updateText(const std::shared_ptr<objects::TextHandler>& handler);
    // The entity's text drawn with its sprite's alpha and placement, as seen from the viewport
    // entity; nothing for an empty text or one never laid out.
    static void render(const EntityPtr& entity, const EntityPtr& viewportEntity);

private:
    void nodeAdded(const NodePtr& node) override;
    void nodeRemoved(const NodePtr& node) override;
};

}  // namespace brenvale::systems
