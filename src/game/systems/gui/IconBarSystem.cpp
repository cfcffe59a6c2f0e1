#include "game/systems/gui/IconBarSystem.h"

#include <algorithm>
#include <cmath>

#include "brenvale/BrenApp.h"
#include "brenvale/systems/SpritePlacement.h"
#include "brenvale/systems/SpriteRendererSystem.h"
#include "brenvale/utils/AssetManager.h"

namespace game::systems::gui {

using brenvale::components::SpriteRenderer;
using brenvale::components::Transform;
using brenvale::components::Viewport;
using brenvale::systems::spritePlacement;
using brenvale::systems::SpriteRendererSystem;
using brenvale::systems::visibleXSpan;
using brenvale::systems::XSpan;
using brenvale::utils::AssetManager;
using components::gui::IconBar;

namespace {

// A row of icons of one picture: icon t of the run lies at x + t × step.
struct IconRun {
    std::shared_ptr<brenvale::objects::RenderData> icon;
    int count = 0;
    double x = 0;
    double step = 0;
};

void drawRun(const IconRun& run, Transform& transform, SpriteRenderer& sprite, const Transform& camera,
             const Viewport& viewport) {
    if (!run.icon || run.count <= 0 || !viewport.instantiated()) return;
    // A position that is no number shows nowhere.
    if (!std::isfinite(run.x) || !std::isfinite(run.step)) return;
    sprite.drawable = run.icon;
    transform.x = run.x;
    const XSpan span =
        visibleXSpan(sprite.viewportSpace ? viewport.mtxViewProjNoTransform() : viewport.mtxViewProj(),
                     spritePlacement(transform, sprite, *run.icon, nullptr), *run.icon, run.x);
    if (span.lo > span.hi) return;
    // The icons first + t, for t from `from` to `to`, show on the screen.
    double from = 0, to = run.count - 1.0;
    if (run.step > 0) {
        from = std::max(from, std::ceil((span.lo - run.x) / run.step));
        to = std::min(to, std::floor((span.hi - run.x) / run.step));
    } else if (run.step < 0) {
        from = std::max(from, std::ceil((span.hi - run.x) / run.step));
        to = std::min(to, std::floor((span.lo - run.x) / run.step));
    } else if (run.x < span.lo || run.x > span.hi) {
        return;
    }
    if (!(from <= to)) return;
    // Icons less than a render pixel apart add nothing the screen can show: of those, every stride-th is
    // drawn, counted back from the last one shown, which lies on top. So a bar costs at most what the
    // screen can show of it, however many icons it has.
    const double gap = std::abs(run.step);
    const double stride = gap >= 1 ? 1 : gap > 0 ? std::ceil(1 / gap) : to - from + 1;
    for (double t = to - std::floor((to - from) / stride) * stride; t <= to; t += stride) {
        transform.x = run.x + t * run.step;
        SpriteRendererSystem::basicRender(transform, sprite, camera, viewport);
    }
}

}  // namespace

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
    const auto on = assets->findRenderData(AssetManager::drawableKey(bar->asset, "on", 0));
    const auto off = assets->findRenderData(AssetManager::drawableKey(bar->asset, "off", 0));
    if (!on && !off) return;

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

    // Every icon but the first lies its own width less interval past the one before, scaled; a missing
    // icon is skipped and takes no room. So the "on" icons and then the "off" ones each make an even run.
    const int count = bar->maxValue;
    const int lit = std::clamp(bar->curValue, 0, count);
    const double onStep = on ? (on->rect.width - i) * transform->scale_x : 0;
    const double offStep = off ? (off->rect.width - i) * transform->scale_x : 0;
    const double start = transform->x;
    const double offStart = start + std::max(lit - 1, 0) * onStep + (lit > 0 ? offStep : 0);
    drawRun({on, lit, start, onStep}, *transform, *sprite, *camera, *viewport);
    drawRun({off, count - lit, offStart, offStep}, *transform, *sprite, *camera, *viewport);

    // As if every icon had been drawn: the sprite holds the last one that exists.
    if (const auto& last = lit < count && off ? off : (lit > 0 ? on : nullptr)) sprite->drawable = last;
    sprite->visible = false;
    transform->x = keptX;
}

}  // namespace game::systems::gui
