/*
 * Runs a story of pictures as a small state machine. The idle state waits for the scene's loading
 * signal, whose handler collects and hides the pictures and wires the Next button. From there
 * presentPart and delayPart alternate, sharing curPart_ and tweenTimer_, until no picture is left
 * and the state becomes "done". The screen changes only in nextHandler, so a finished story stays
 * up until Next is pressed.
 */
#include "game/scripts/states/IntroScreenScript.h"

#include "brenvale/BrenApp.h"
#include "brenvale/components/Behaviour.h"
#include "brenvale/components/EditorProperties.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/scripts/StateHandlers.h"
#include "game/scripts/btn/DefaultBtnScript.h"
#include "game/systems/custom/SpecialFXSystem.h"
#include "platform/reflect/ClassBuilder.h"

namespace game::scripts::states {

using brenvale::BrenApp;
using platform::tween::Easing;
using systems::custom::SpecialFXSystem;

const platform::reflect::ClassInfo& IntroScreenScript::staticClass() {
    static const platform::reflect::ClassInfo info = [] {
        platform::reflect::ClassBuilder<IntroScreenScript> b("scripts.states::IntroScreenScript");
        b.base<brenvale::scripts::MonoBehaviour>()
            .field("presentTime", &IntroScreenScript::presentTime)
            .field("delayTime", &IntroScreenScript::delayTime)
            .field("toState", &IntroScreenScript::toState)
            .field("toFile", &IntroScreenScript::toFile);
        BV_STATE(b, idle);
        BV_STATE(b, presentPart);
        BV_STATE(b, delayPart);
        return b.build();
    }();
    return info;
}

void IntroScreenScript::init(const EntityPtr& joined) {
    MonoBehaviour::init(joined);
    parts_.clear();
    numParts_ = curPart_ = 0;
    setState("idle");
}

void IntroScreenScript::destruct() {
    // The signal belongs to BrenApp, not to the script, so a script destroyed while still in idle
    // must take its handler off here.
    BrenApp::loadingFinishedSignal.remove(this, &IntroScreenScript::loadingHandler);
    parts_.clear();
    MonoBehaviour::destruct();
}

void IntroScreenScript::FSM_I_idle() {
    BrenApp::loadingFinishedSignal.add(this, &IntroScreenScript::loadingHandler);
}

void IntroScreenScript::loadingHandler(const std::string&) {
    BrenApp::loadingFinishedSignal.remove(this, &IntroScreenScript::loadingHandler);
    for (const auto& e : engine->entities()) {
        const auto props = e->get<brenvale::components::EditorProperties>();
        if (!props) continue;
        if (props->id.starts_with("part")) {
            parts_[props->id] = e;
            ++numParts_;
            if (const auto sprite = e->get<brenvale::components::SpriteRenderer>()) sprite->alpha = 0;
        } else if (props->id == "butNext") {
            SpecialFXSystem::tarvo_PopOutAndStay1(e, 0, 0.5, false, 0.85, 1.1, 1, 0, 1, Easing::elasticOut,
                                                  Easing::elasticIn);
            const auto behaviour = e->get<brenvale::components::Behaviour>();
            if (const auto next = behaviour ? behaviour->scriptAs<btn::DefaultBtnScript>() : nullptr)
                listen(next, next->callbackSignal(), &IntroScreenScript::nextHandler);
        }
    }
    setState("presentPart");
}

void IntroScreenScript::FSM_I_presentPart() {
    const auto part = parts_.find("part" + std::to_string(curPart_));
    // An index without its picture ends the story too: with part0, part1 and part3 it is done
    // after part1.
    if (curPart_ >= numParts_ || part == parts_.end()) return setState("done");
    SpecialFXSystem::tarvo_PopOutAndStay1(part->second, 0, presentTime, true, 0.85, 1.2, 1, 0, 1,
                                          Easing::elasticIn, Easing::elasticOut);
    tweenTimer_ = presentTime;
}

void IntroScreenScript::FSM_U_presentPart() {
    tweenTimer_ -= BrenApp::timeStep;
    if (tweenTimer_ >= 0) return;
    // During delayPart the index already names the next picture. With both times at 1, three
    // pictures start at about 0, 2 and 4 seconds and the state is "done" at about 5.
    ++curPart_;
    setState("delayPart");
}

void IntroScreenScript::FSM_I_delayPart() {
    if (curPart_ >= numParts_) return setState("done");
    tweenTimer_ = delayTime;
}

void IntroScreenScript::FSM_U_delayPart() {
    tweenTimer_ -= BrenApp::timeStep;
    if (tweenTimer_ < 0) setState("presentPart");
}

// During a pop-in the index still names the picture on show and has to be stepped over; during the
// pause it is already ahead, and another step would skip a picture. The test for "done" counts on
// setState having run presentPart's entry.
void IntroScreenScript::nextHandler(const EntityPtr&) {
    if (getState() == "presentPart") ++curPart_;
    setState("presentPart");
    if (getState() == "done") changeScreen(toState, toFile);
}

}  // namespace game::scripts::states
