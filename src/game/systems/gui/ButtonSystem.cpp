/*
 * Shows a caption on a button by giving its sprite another drawable. A button is drawn once when
 * its node arrives and again whenever its changedSignal is dispatched, both through the same
 * static handler. That handler reads what it needs from the entity and the asset manager, and
 * returns early when a piece is missing.
 */
#include "game/systems/gui/ButtonSystem.h"

#include "brenvale/BrenApp.h"
#include "brenvale/utils/AssetManager.h"
#include "brenvale/utils/clips/Clip.h"
#include "brenvale/utils/clips/ClipError.h"
#include "brenvale/utils/clips/ClipLibrary.h"

namespace game::systems::gui {

using brenvale::components::SpriteRenderer;
using components::gui::Button;

void ButtonSystem::nodeAdded(const NodePtr& node) {
    auto& button = *node->button;
    // Must come before the first drawing, which replaces the drawable and with it the way back to
    // the clip's name. An asset already set is kept.
    if (!button.asset && node->display->drawable) button.asset = node->display->drawable->asset;
    button.changedSignal.add(this, &changedHandler);
    changedHandler(node->entity);
}

void ButtonSystem::nodeRemoved(const NodePtr& node) {
    node->button->changedSignal.remove(this);
}

void ButtonSystem::changedHandler(const EntityPtr& entity) {
    const auto button = entity ? entity->get<Button>() : nullptr;
    const auto sprite = entity ? entity->get<SpriteRenderer>() : nullptr;
    const auto& assets = brenvale::BrenApp::assetManager;
    if (!button || !sprite || !assets || button->caption.empty() || !button->asset) return;
    const std::string& asset = *button->asset;
    if (!assets->clips().has(asset)) return;
    std::shared_ptr<brenvale::utils::clips::Clip> clip;
    try {
        clip = assets->getAsset(asset);
    } catch (const brenvale::utils::clips::ClipError&) {
        return;  // a clip document that does not read draws no caption
    }
    auto* const but = clip->child("but");
    auto* const field = but ? but->textField("caption") : nullptr;
    if (!field) return;
    field->text = button->caption;
    // Asset and caption joined without separator: each pair is drawn once per run, then shared.
    const std::string key = asset + button->caption;
    assets->makeCustomDataFromMC(*clip, key);
    // If nothing is found under the key, the sprite keeps the drawable it had.
    if (auto drawable = assets->findRenderData(key)) sprite->drawable = std::move(drawable);
}

}  // namespace game::systems::gui
