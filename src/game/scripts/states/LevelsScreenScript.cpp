/*
 * Draws the faces of the level buttons once a level-select scene has loaded. Entering "idle" from
 * init registers loadingHandler, which removes itself on its first call and then goes through the
 * engine's entities once. The number in a button's caption is its link to the level records in the
 * config: it picks the rating to show, the delay of the pop-in and the key under which the
 * finished picture is stored.
 */
#include "game/scripts/states/LevelsScreenScript.h"

#include <charconv>

#include "brenvale/BrenApp.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/scripts/StateHandlers.h"
#include "brenvale/utils/AssetManager.h"
#include "brenvale/utils/GameConfig.h"
#include "brenvale/utils/clips/Clip.h"
#include "brenvale/utils/clips/ClipLibrary.h"
#include "game/components/gui/Button.h"
#include "game/systems/custom/SpecialFXSystem.h"
#include "platform/reflect/ClassBuilder.h"

namespace game::scripts::states {

using brenvale::BrenApp;
using platform::reflect::Record;
using systems::custom::SpecialFXSystem;

namespace {

// Lies below the lowest open rating, 0, and also stands for a record whose rating is not a number.
constexpr int32_t kLocked = -1;

// The level number a caption names; 0 for none (an empty or other text names none).
int32_t levelOf(const std::string& caption) {
    int32_t n = 0;
    const char* end = caption.data() + caption.size();
    // The whole caption has to be a number: "12" gives 12, while "12a" stops early and gives 0. A
    // minus sign is accepted, so the caller also has to turn away negative results.
    const auto [stop, error] = std::from_chars(caption.data(), end, n);
    return error == std::errc() && stop == end ? n : 0;
}

int32_t ratingOf(const Record& level) {
    const auto rating = level.get("rating");
    return rating.isNumeric() ? static_cast<int32_t>(rating.toNumber()) : kLocked;
}

}  // namespace

const platform::reflect::ClassInfo& LevelsScreenScript::staticClass() {
    static const platform::reflect::ClassInfo info = [] {
        platform::reflect::ClassBuilder<LevelsScreenScript> b("scripts.states::LevelsScreenScript");
        b.base<brenvale::scripts::MonoBehaviour>();
        BV_STATE(b, idle);
        return b.build();
    }();
    return info;
}

void LevelsScreenScript::init(const EntityPtr& joined) {
    MonoBehaviour::init(joined);
    setState("idle");
}

void LevelsScreenScript::destruct() {
    // Needed when the screen goes away before its scene has finished loading, as the handler would
    // otherwise still be registered.
    BrenApp::loadingFinishedSignal.remove(this, &LevelsScreenScript::loadingHandler);
    MonoBehaviour::destruct();
}

void LevelsScreenScript::FSM_I_idle() {
    BrenApp::loadingFinishedSignal.add(this, &LevelsScreenScript::loadingHandler);
}

void LevelsScreenScript::loadingHandler(const std::string&) {
    // One load is enough; without this, each later scene load would dress the buttons again.
    BrenApp::loadingFinishedSignal.remove(this, &LevelsScreenScript::loadingHandler);
    auto& assets = *BrenApp::assetManager;
    auto& levels = config->levelsStats();
    for (const auto& e : engine->entities()) {
        const auto button = e->get<components::gui::Button>();
        const auto sprite = e->get<brenvale::components::SpriteRenderer>();
        if (!button || !sprite) continue;
        const int32_t n = levelOf(button->caption);
        // A number without a level record is left as it is, like one that names no level.
        if (n <= 0 || static_cast<size_t>(n) >= levels.size() || !levels[n].isRecord()) continue;
        // Done before any rating is read below, so the first level's button shows as open
        // whichever button comes first. Once the rating is 0 the test fails and later buttons
        // change nothing.
        if (levels.size() > 1 && levels[1].isRecord() && ratingOf(levels[1].record()) == kLocked)
            levels[1].record().set("rating", int32_t{0});

        // The button's own asset comes first, and the picture already on the sprite is the
        // fallback. A name the clip library lacks leaves the button undressed.
        const std::string asset = button->asset      ? *button->asset
                                  : sprite->drawable ? sprite->drawable->asset
                                                     : "";
        if (!assets.clips().has(asset)) continue;
        const auto face = assets.getAsset(asset);
        // Picks the frame of the "rating" child: locked gives frame 1, rating 0 gives frame 2 and
        // rating 3 gives frame 5.
        const int32_t rating = ratingOf(levels[n].record());
        if (auto* ratingClip = face->child("rating"))
            ratingClip->gotoAndStop(rating == kLocked ? 1 : 2 + rating);
        if (rating == kLocked) sprite->alpha = 0.5;
        if (auto* card = face->child("but"))
            if (auto* caption = card->textField("caption")) caption->text = button->caption;
        // The delay grows with the level number, from 0.025 for level 1 to 0.5 for level 20, which
        // makes the buttons appear in order.
        SpecialFXSystem::tarvo_PopOutAndStay1(e, n / 40.0, 0.7, false, 0.8, 1.2);

        // The caption is part of the key because buttons may share an asset; with the asset name
        // alone they would also share one stored picture. The clip must have its rating frame and
        // caption set before the next call draws from it.
        const std::string key = asset + button->caption;
        assets.makeCustomDataFromMC(*face, key, true);
        sprite->drawable = assets.findRenderData(key);
    }
}

}  // namespace game::scripts::states
