#include "game/systems/gui/IconBarSystem.h"

#include "brenvale/BrenApp.h"
#include "brenvale/systems/SpriteRendererSystem.h"
#include "brenvale/utils/AssetManager.h"

namespace game::systems::gui {

using brenvale::components::SpriteRenderer;
using brenvale::components::Transform;
using brenvale::components::Viewport;
using brenvale::systems::SpriteRendererSystem;
using brenvale::utils::AssetManager;
using components::gui::IconBar;

void IconBarSystem::nodeAdded(const NodePtr& node) {
    const auto& drawable = node->display->drawable;
    node->iconBar->asset = drawable ? drawable->asset : std::string();
    node->display->renderSignal().add(this, &renderHandler);
    node->display->visible = false;
}

void IconBarSystem::nodeRemoved(const NodePtr& node) {
    node->display->renderSignal().remove(this);
}

void IconBarSystem::renderHandler(const EntityPtr& entity, const EntityPtr& viewportEntity) {
    const auto bar = entity->get<IconBar>();
    const auto sprite = entity->get<SpriteRenderer>();
    const auto transform = entity->get<Transform>();
    const auto camera = viewportEntity ? viewportEntity->get<Transform>() : nullptr;
    const auto viewport = viewportEntity ? viewportEntity->get<Viewport>() : nullptr;
    const auto& assets = brenvale::BrenApp::assetManager;
    if (!bar || !sprite || !transform || !camera || !viewport || !assets) return;
    if (bar->maxValue <= 0) return;

    // Quads still waiting in the batch would be drawn over the icons.
    SpriteRendererSystem::endBatch(viewportEntity, *camera);
    const double keptX = transform->x;
    sprite->visible = true;
    const double w = sprite->drawable ? sprite->drawable->rect.width : 0;
    const double i = bar->interval;
    const std::string& align = bar->align ? bar->align->value : std::string();
    if (align == "right")
        transform->x -= (w - i) * bar->maxValue - w;
    else if (align == "center")
        transform->x -= (w - i) * bar->maxValue * 0.5 - w * 0.5;

    const auto on = assets->findRenderData(AssetManager::drawableKey(bar->asset, "on", 0));
    const auto off = assets->findRenderData(AssetManager::drawableKey(bar->asset, "off", 0));
    for (int k = 0; k < bar->maxValue; ++k) {
        const auto& icon = bar->curValue > k ? on : off;
        if (!icon) continue;
        sprite->drawable = icon;
        if (k > 0) transform->x += (icon->rect.width - i) * transform->scale_x;
        SpriteRendererSystem::basicRender(*transform, *sprite, *camera, *viewport);
    }
    sprite->visible = false;
    transform->x = keptX;
}

}  // namespace game::systems::gui
