#pragma once

#include <memory>

#include "brenvale/objects/RenderData.h"
#include "brenvale/objects/RenderLayer.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/Signal.h"
#include "platform/reflect/Object.h"

namespace brenvale::components {

// Draws the entity as one textured quad, placed by its Transform.
class SpriteRenderer : public platform::reflect::Object {
    BV_REFLECT(SpriteRenderer)
public:
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;
    // (the sprite's entity, the viewport entity)
    using RenderSignal = platform::ecs::Signal<EntityPtr, EntityPtr>;

    // The asset manager's drawable for no name, when there is an asset manager; layer 1.
    SpriteRenderer();

    std::shared_ptr<objects::RenderData> drawable;
    std::shared_ptr<objects::RenderLayer> layer = std::make_shared<objects::RenderLayer>(1);
    // 0 or less hides the sprite.
    double alpha = 1;
    bool visible = true;
    // Placed relative to the view instead of the world: a heads-up element.
    bool viewportSpace = false;
    // The render signal is raised even while the sprite is hidden.
    bool forceDraw = false;
    // Saved and edited; drawing ignores it.
    bool batch = false;

    // Raised when the sprite's turn comes in a drawing pass, right after its quad was queued;
    // listeners draw what belongs to the sprite.
    RenderSignal& renderSignal() { return renderSignal_; }
    // The negated local centre of mass of the entity's body, set by the physics every step,
    // so that the quad stays on the body's own origin; (0, 0) again whenever the sprite is filed.
    objects::Point& localCOM() { return localCOM_; }
    const objects::Point& localCOM() const { return localCOM_; }

private:
    RenderSignal renderSignal_;
    objects::Point localCOM_;
};

}  // namespace brenvale::components
