/*
 * Shows the sound setting on a button and switches it with each press. Each state's face is made
 * from one clip the first time it is needed and kept in the asset manager under its own key, so
 * later changes only look it up.
 */
#include "game/scripts/btn/SoundStateBtnScript.h"

#include <string>

#include "brenvale/BrenApp.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/systems/SoundSystem.h"
#include "brenvale/utils/AssetManager.h"
#include "brenvale/utils/clips/Clip.h"
#include "brenvale/utils/clips/ClipLibrary.h"
#include "game/components/gui/Button.h"
#include "platform/reflect/ClassBuilder.h"

namespace game::scripts::btn {

using brenvale::BrenApp;
using brenvale::systems::SoundSystem;

const platform::reflect::ClassInfo& SoundStateBtnScript::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<SoundStateBtnScript>("scripts.btn::SoundStateBtnScript")
            .base<DefaultBtnScript>()
            .build();
    return info;
}

void SoundStateBtnScript::init(const EntityPtr& joined) {
    DefaultBtnScript::init(joined);
    // Keeps the clip's name before updateGraphics replaces the drawable; the keys are built from
    // this name.
    if (button && (!button->asset || button->asset->empty()) && spriteRenderer && spriteRenderer->drawable)
        button->asset = spriteRenderer->drawable->asset;
    updateGraphics();
}

void SoundStateBtnScript::downCallback() {
    DefaultBtnScript::downCallback();
    SoundSystem::toggle();
    updateGraphics();
}

void SoundStateBtnScript::updateGraphics() {
    if (!button || !button->asset || !spriteRenderer || !BrenApp::assetManager) return;
    auto& assets = *BrenApp::assetManager;
    const std::string& clipName = *button->asset;
    const int32_t state = SoundSystem::state();
    // A clip named "speaker" in state 1 gets the key "speakerstate1".
    const std::string key = clipName + "state" + std::to_string(state);
    if (!assets.findRenderData(key)) {
        // An unknown clip leaves the present picture in place.
        if (!assets.clips().has(clipName)) return;
        const auto face = assets.getAsset(clipName);
        // Clip frames count from 1 and states from 0, so state 0 stops on frame 1.
        if (auto* mc = face->child("mc")) mc->gotoAndStop(state + 1);
        assets.makeCustomDataFromMC(*face, key);
    }
    spriteRenderer->drawable = assets.findRenderData(key);
}

}  // namespace game::scripts::btn
