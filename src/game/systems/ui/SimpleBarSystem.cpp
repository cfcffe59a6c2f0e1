/*
 * Connects three moments of a bar's life through fields of its component. Adding a node stores the
 * starting scale and the two pictures, an update signal turns a value into the foreground's scale,
 * and a render signal draws with that scale. The two handlers are static and work on the entity
 * passed to them, so what they share lies in the components and not in the system. The system's
 * address serves as the key of both subscriptions, which is how nodeRemoved takes them off again.
 */
#include "game/systems/ui/SimpleBarSystem.h"

#include <cmath>

#include "brenvale/BrenApp.h"
#include "brenvale/systems/SpriteRendererSystem.h"
#include "brenvale/utils/AssetManager.h"

namespace game::systems::ui {

using brenvale::components::SpriteRenderer;
using brenvale::components::Transform;
using brenvale::components::Viewport;
using components::ui::SimpleBar;

namespace {

// Gives null when the asset has no label or the label has too few frames, so callers must test the
// result.
std::shared_ptr<brenvale::objects::RenderData> frameOf(const brenvale::objects::AnimController& controller,
                                                       std::size_t frame) {
    if (controller.labelsLDS.empty()) return nullptr;
    const auto* label = controller.label(controller.labelsLDS.front());
    return label && frame < label->drawables.size() ? label->drawables[frame] : nullptr;
}

}  // namespace

void SimpleBarSystem::nodeAdded(const NodePtr& node) {
    auto& bar = *node->simpleBar;
    bar.initialScaleX = node->transform->scale_x;
    bar.initialScaleY = node->transform->scale_y;
    bar.barDrawableBG = node->display->drawable;
    // Cleared first, so that a node without asset manager, drawable or controller ends with no
    // foreground, which renderHandler then skips.
    bar.barDrawableFG = nullptr;
    const auto& assets = brenvale::BrenApp::assetManager;
    if (assets && node->display->drawable) {
        if (const auto controller = assets->findAnimController(node->display->drawable->asset)) {
            // A missing frame 0 leaves the sprite's own drawable as background, while a missing
            // frame 1 leaves the foreground null.
            if (auto bg = frameOf(*controller, 0)) bar.barDrawableBG = std::move(bg);
            bar.barDrawableFG = frameOf(*controller, 1);
        }
    }
    node->display->renderSignal().add(this, &renderHandler);
    bar.updateSignal.add(this, &updateHandler);
}

void SimpleBarSystem::nodeRemoved(const NodePtr& node) {
    node->display->renderSignal().remove(this);
    node->simpleBar->updateSignal.remove(this);
}

void SimpleBarSystem::updateHandler(const EntityPtr& entity, double value, double maximum) {
    const auto bar = entity ? entity->get<SimpleBar>() : nullptr;
    if (!bar) return;
    // A value of 30 with a maximum of 120 gives 0.25, so an initial scale of 2 becomes 0.5 along
    // the bar's axis. The result is not clamped. A maximum of 0 gives infinity or not-a-number,
    // which renderHandler's isfinite tests keep from being drawn.
    const double fill = value / maximum;
    bar->barScaleX = bar->bAlignByY ? bar->initialScaleX : fill * bar->initialScaleX;
    bar->barScaleY = bar->bAlignByY ? fill * bar->initialScaleY : bar->initialScaleY;
}

void SimpleBarSystem::renderHandler(const EntityPtr& entity, const EntityPtr& viewportEntity) {
    const auto bar = entity->get<SimpleBar>();
    const auto sprite = entity->get<SpriteRenderer>();
    const auto transform = entity->get<Transform>();
    const auto camera = viewportEntity ? viewportEntity->get<Transform>() : nullptr;
    const auto viewport = viewportEntity ? viewportEntity->get<Viewport>() : nullptr;
    if (!bar || !sprite || !transform || !camera || !viewport) return;
    if (bar->barDrawableFG && std::isfinite(bar->barScaleX) && std::isfinite(bar->barScaleY)) {
        // The sprite's own quad still waits in the batch and would cover the foreground.
        brenvale::systems::SpriteRendererSystem::endBatch(viewportEntity, *camera);
        // basicRender takes its scale from the transform, so the bar's scale is lent to it for
        // this one draw and the entity's own scale is put back afterwards.
        const double keptX = transform->scale_x, keptY = transform->scale_y;
        transform->scale_x = bar->barScaleX;
        transform->scale_y = bar->barScaleY;
        sprite->drawable = bar->barDrawableFG;
        brenvale::systems::SpriteRendererSystem::basicRender(*transform, *sprite, *camera, *viewport);
        transform->scale_x = keptX;
        transform->scale_y = keptY;
    }
    // From the next frame on the renderer draws the sprite itself with the background.
    if (bar->barDrawableBG) sprite->drawable = bar->barDrawableBG;
}

}  // namespace game::systems::ui
