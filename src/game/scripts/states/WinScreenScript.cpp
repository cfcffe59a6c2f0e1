/*
 * Registers for the loading-finished signal on entering idle and does the rest in one call of
 * loadingHandler. That call copies the scene's entity list, adds the background tiles, reads the
 * level's rating and number from the config, and then picks a treatment for each copied entity by
 * its editor id. The small helpers pop an entity in, blank it, or turn a button into a different
 * one. Once the handler returns, the pops and fades run on without this script.
 */
#include "game/scripts/states/WinScreenScript.h"

#include <cmath>
#include <memory>
#include <vector>

#include "brenvale/BrenApp.h"
#include "brenvale/components/Animation.h"
#include "brenvale/components/Behaviour.h"
#include "brenvale/components/EditorProperties.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "brenvale/scripts/StateHandlers.h"
#include "brenvale/utils/AssetManager.h"
#include "brenvale/utils/GameConfig.h"
#include "brenvale/utils/PrefabManager.h"
#include "game/components/gui/Button.h"
#include "game/scripts/btn/ChangeGameStateBtnScript.h"
#include "game/systems/custom/SpecialFXSystem.h"
#include "platform/reflect/ClassBuilder.h"

namespace game::scripts::states {

using brenvale::BrenApp;
using brenvale::components::SpriteRenderer;
using systems::custom::SpecialFXSystem;

namespace {

using EntityPtr = brenvale::EntityPtr;

// The default scale range is the wide one, used for the cat and the perfect-rating pictures; the
// buttons and the sponsor's board pass 0.5 to 1.2 for a smaller swing.
void pop(const EntityPtr& e, double delay, double minScale = 0.2, double maxScale = 1.5) {
    SpecialFXSystem::tarvo_PopOutAndStay1(e, delay, 1, true, minScale, maxScale);
}

// The entity stays in the engine and only its sprite turns transparent; one without a sprite is
// left as it is.
void hide(const EntityPtr& e) {
    if (const auto sprite = e->get<SpriteRenderer>()) sprite->alpha = 0;
}

// Gives the button another face and another script. The script it had is stopped first, so that
// only the new one answers its presses.
void rebuild(const EntityPtr& e, const std::string& drawable, const std::string& scriptKey,
             const std::shared_ptr<btn::DefaultBtnScript>& script) {
    // A drawable the asset manager does not find leaves the old face in place.
    if (const auto sprite = e->get<SpriteRenderer>())
        if (const auto face = BrenApp::assetManager->findRenderData(drawable)) sprite->drawable = face;
    // The link set for the button's former role must not survive into the new one.
    if (const auto button = e->get<components::gui::Button>()) button->url.clear();
    const auto behaviour = e->get<brenvale::components::Behaviour>();
    if (!behaviour) return;
    // Fetched before setScriptClass, because afterwards script_class would no longer give the old
    // script.
    if (const auto old = behaviour->script_class()) old->destruct();
    behaviour->script->file = scriptKey;
    behaviour->setScriptClass(script);
    // Runs last, with the script already attached, so whatever the script needs from its fields
    // must be set before rebuild is called.
    script->init(e);
}

}  // namespace

const platform::reflect::ClassInfo& WinScreenScript::staticClass() {
    static const platform::reflect::ClassInfo info = [] {
        platform::reflect::ClassBuilder<WinScreenScript> b("scripts.states::WinScreenScript");
        b.base<brenvale::scripts::MonoBehaviour>();
        BV_STATE(b, idle);
        return b.build();
    }();
    return info;
}

void WinScreenScript::init(const EntityPtr& joined) {
    MonoBehaviour::init(joined);
    setState("idle");
}

void WinScreenScript::destruct() {
    // Needed when the screen is left before loading ends; otherwise the handler has already
    // removed itself.
    BrenApp::loadingFinishedSignal.remove(this, &WinScreenScript::loadingHandler);
    MonoBehaviour::destruct();
}

void WinScreenScript::FSM_I_idle() {
    BrenApp::loadingFinishedSignal.add(this, &WinScreenScript::loadingHandler);
}

void WinScreenScript::layBackground() const {
    // Rounded up so that the last column and row may overhang but leave no gap: a width of 640
    // gives 7.11, so 8 columns, the last from 630 to 720.
    const int columns = static_cast<int>(std::ceil(gameConfig->get("renderWidth").toNumber() / kTile));
    const int rows = static_cast<int>(std::ceil(gameConfig->get("renderHeight").toNumber() / kTile));
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < rows; ++j) {
            const auto tile = prefabManager->getFromPool(kTilePrefab);
            // Gives up the whole layout, not just this tile; the tiles already placed stay and the
            // rest of the win screen is still staged.
            if (!tile) return;
            const auto t = tile->get<brenvale::components::Transform>();
            const auto sprite = tile->get<SpriteRenderer>();
            if (!t || !sprite) return;
            t->x = kTile * i;
            t->y = kTile * j;
            // Set before the tile joins the engine, so that it starts the fade from nothing even
            // if its last use left it opaque.
            sprite->alpha = 0;
            engine->addEntity(tile);
            BrenApp::tweens.to(sprite, 2, {{&sprite->alpha, 1.0}},
                               {.easing = platform::tween::Easing::linear});
        }
}

void WinScreenScript::loadingHandler(const std::string&) {
    BrenApp::loadingFinishedSignal.remove(this, &WinScreenScript::loadingHandler);
    // The scene's own entities, before the tiles join them.
    const std::vector<EntityPtr> scene = engine->entities();
    // Laid before the level is judged, so every result gets the same background.
    layBackground();

    const platform::reflect::Record& level = config->levelStats();
    const double rating = level.get("rating").toNumber();
    // Exact comparison: a rating of 0.99 does not count as perfect.
    const bool perfect = rating == 1;
    // Level numbers start at 0, so with 30 levels the last one has num 29.
    const bool last = level.get("num").toNumber() == static_cast<double>(config->numLevels()) - 1;
    for (const auto& e : scene) {
        const auto props = e->get<brenvale::components::EditorProperties>();
        if (!props) continue;
        const std::string& id = props->id;
        if (id == "cat") {
            pop(e, 0.15);
            // The last level takes precedence over the rating: "end" plays there even for a
            // perfect result.
            if (const auto cat = e->get<brenvale::components::Animation>())
                playAnim(cat, last ? "end" : perfect ? "idle" : "gold", true);
        } else if (id == "sponsorBG" || id == "sponsorBut") {
            // Board and button share one delay so that they arrive as one piece.
            pop(e, 0.8, 0.5, 1.2);
        } else if (id == "replayBut") {
            pop(e, 0.9, 0.5, 1.2);
        } else if (id == "moreBut") {
            if (last) {
                // The target is filled in before rebuild, which calls the script's init.
                auto exit = std::make_shared<btn::ChangeGameStateBtnScript>();
                exit->state = "menu";
                exit->file = "levels_menu";
                rebuild(e, "butExit", "scripts.btn::ChangeGameStateBtnScript", exit);
            }
            // Comes after the rebuild, so the button already has its new face when it pops in.
            pop(e, 1, 0.5, 1.2);
        } else if (id == "nextBut") {
            // The replacement script is given no listener here, unlike the exit button's, which
            // carries a target state and file.
            if (last)
                rebuild(e, "butMoreBig", "scripts.btn::DefaultBtnScript",
                        std::make_shared<btn::DefaultBtnScript>());
            pop(e, 1.1, 0.5, 1.2);
        } else if (id == "star") {
            // The three pictures appear 0.15 apart, in an order that differs from these branches:
            // catch_it at 1, star at 1.15, for_perfect at 1.3. The next button, at 1.1, falls
            // between the first two.
            if (perfect)
                pop(e, 1.15);
            else
                hide(e);
        } else if (id == "catch_it") {
            if (perfect)
                pop(e, 1);
            else
                hide(e);
        } else if (id == "for_perfect") {
            if (perfect)
                pop(e, 1.3);
            else
                hide(e);
        }
    }
}

}  // namespace game::scripts::states
