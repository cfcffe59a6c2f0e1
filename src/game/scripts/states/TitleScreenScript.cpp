/*
 * Does its work in two moments after a short set-up. Entering idle registers for the
 * loading-finished signal; when that fires, one pass over the engine's entities dresses each by
 * its editor id and hooks the play button's callback. The second moment is the press on that
 * button, which loads the saved stats and changes the screen.
 */
#include "game/scripts/states/TitleScreenScript.h"

#include "brenvale/BrenApp.h"
#include "brenvale/components/Behaviour.h"
#include "brenvale/components/EditorProperties.h"
#include "brenvale/components/Transform.h"
#include "brenvale/scripts/StateHandlers.h"
#include "brenvale/utils/GameConfig.h"
#include "game/PlayerRecord.h"
#include "game/scripts/btn/DefaultBtnScript.h"
#include "game/systems/custom/SpecialFXSystem.h"
#include "game/systems/ui/ClickableSystem.h"
#include "platform/reflect/ClassBuilder.h"

namespace game::scripts::states {

using brenvale::BrenApp;
using systems::custom::SpecialFXSystem;

// Off the stage: where the reset dialog waits until it is opened.
constexpr double kHiddenX = -999;

const platform::reflect::ClassInfo& TitleScreenScript::staticClass() {
    static const platform::reflect::ClassInfo info = [] {
        platform::reflect::ClassBuilder<TitleScreenScript> b("scripts.states::TitleScreenScript");
        b.base<brenvale::scripts::MonoBehaviour>();
        BV_STATE(b, idle);
        return b.build();
    }();
    return info;
}

void TitleScreenScript::init(const EntityPtr& joined) {
    MonoBehaviour::init(joined);
    setState("idle");
}

void TitleScreenScript::destruct() {
    // The signal belongs to BrenApp, not to this script, so a listener left on it when the screen
    // goes before loading has ended could still be called after the script is gone.
    BrenApp::loadingFinishedSignal.remove(this, &TitleScreenScript::loadingHandler);
    MonoBehaviour::destruct();
}

void TitleScreenScript::FSM_I_idle() {
    BrenApp::loadingFinishedSignal.add(this, &TitleScreenScript::loadingHandler);
}

void TitleScreenScript::loadingHandler(const std::string&) {
    // One call is enough: a later load must not run the entrances again or listen to the play
    // button twice.
    BrenApp::loadingFinishedSignal.remove(this, &TitleScreenScript::loadingHandler);
    for (const auto& e : engine->entities()) {
        const auto props = e->get<brenvale::components::EditorProperties>();
        if (!props) continue;
        const std::string& id = props->id;
        if (id == "title") {
            // The second argument staggers the entrances: title 0.5, reset 0.6 and play 0.7 follow
            // closely, then question 1.1 and sound 1.2 come after a pause.
            SpecialFXSystem::tarvo_PopOutAndStay1(e, 0.5, 0.5, true, 0.5, 1.2);
        } else if (id == "butReset") {
            SpecialFXSystem::tarvo_PopOutAndStay1(e, 0.6, 0.5, false, 0.5, 1.2);
        } else if (id == "butPlay") {
            SpecialFXSystem::tarvo_PopOutAndStay1(e, 0.7, 0.5, false, 0.5, 1.2);
            const auto behaviour = e->get<brenvale::components::Behaviour>();
            // A button without a behaviour, or with a script of another type, still pops in but
            // never reaches playHandler.
            if (const auto play = behaviour ? behaviour->scriptAs<btn::DefaultBtnScript>() : nullptr)
                listen(play, play->callbackSignal(), &TitleScreenScript::playHandler);
        } else if (id == "butQuestion") {
            SpecialFXSystem::tarvo_PopOutAndStay1(e, 1.1, 0.5, false, 0.5, 1.2);
        } else if (id == "sound") {
            SpecialFXSystem::tarvo_PopOutAndStay1(e, 1.2, 0.5, false, 0.5, 1.2);
        } else if (id == "reset_progress" || id == "reset_yes" || id == "reset_no") {
            // Only x is moved; y keeps the scene's value, so bringing the dialog back takes an x
            // alone.
            if (const auto t = e->get<brenvale::components::Transform>()) t->x = kHiddenX;
        }
    }
}

void TitleScreenScript::playHandler(const EntityPtr&) {
    // Turned off before anything else, so that a second press cannot start a second change.
    if (const auto clickables = engine->getSystem<systems::ui::ClickableSystem>())
        clickables->bActive = false;
    // Must come before playerStats is read, since the current day in the record decides which
    // screen follows.
    config->loadGameStats();
    const PlayerRecord player(config->playerStats());
    changeScreen("menu", player.curDay() == 0 ? "intro_menu" : "shop_menu");
}

}  // namespace game::scripts::states
