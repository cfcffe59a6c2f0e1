/*
 * Runs a talking character as three states, idle, dialog and endDialog: each FSM_I_ method starts
 * a pose on entry, each FSM_U_ method waits for the way out. say stores a message and enters
 * dialog; a timer then leads to endDialog, and the idle animation label leads back to idle.
 * Animation ends carry part of the flow: endAnimHandler chains talkIn to the talk loop and talkOut
 * to the idle loop, so the labels played by the states must match the ones it tests.
 */
#include "game/scripts/ShopOwner.h"

#include "brenvale/BrenApp.h"
#include "brenvale/components/Animation.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "brenvale/scripts/StateHandlers.h"
#include "brenvale/utils/Random.h"
#include "game/systems/custom/SpecialFXSystem.h"
#include "platform/reflect/ClassBuilder.h"

namespace game::scripts {

using brenvale::BrenApp;
using brenvale::components::Animation;
using brenvale::utils::Random;
using systems::custom::SpecialFXSystem;

namespace {

constexpr double kIdleFrame = 0.16;  // seconds per frame of the idle and blink poses
constexpr double kTalkFrame = 0.066;
constexpr double kDialogTime = 2;
constexpr double kBubbleTime = 0.25;

// Only a bubble that can be drawn and tweened shows the message.
bool drawable(const ShopOwner::EntityPtr& bubble) {
    return bubble && bubble->has<brenvale::components::Transform>() &&
           bubble->has<brenvale::components::SpriteRenderer>();
}

}  // namespace

const platform::reflect::ClassInfo& ShopOwner::staticClass() {
    static const platform::reflect::ClassInfo info = [] {
        platform::reflect::ClassBuilder<ShopOwner> b("scripts::ShopOwner");
        b.base<brenvale::scripts::MonoBehaviour>();
        BV_STATE(b, idle);
        BV_STATE(b, dialog);
        BV_STATE(b, endDialog);
        return b.build();
    }();
    return info;
}

void ShopOwner::init(const EntityPtr& joined) {
    MonoBehaviour::init(joined);
    message_.clear();
    animate("idle", true, kIdleFrame);
    setState("idle");
}

void ShopOwner::destruct() {
    dialogLink_.reset();
    MonoBehaviour::destruct();
}

// The message is stored before the state changes, since entering dialog plays it as the bubble's
// animation label.
void ShopOwner::say(const std::string& message) {
    message_ = message;
    setState("dialog");
}

void ShopOwner::endAnimHandler(const EntityPtr&, const std::string& label) {
    if (label == "idle") return;
    if (label == "talkIn")
        animate("talk", true, kTalkFrame);
    else
        animate("idle", true, kIdleFrame);
}

void ShopOwner::FSM_I_idle() {
    // Half of the entries blink, a quarter with each pose; the others keep an idle loop that
    // already runs instead of starting it anew.
    if (Random::next() < 0.5)
        animate(Random::next() < 0.5 ? "blink1" : "blink2", false, kIdleFrame);
    else if (animation && animation->animatorState->label != "idle")
        animate("idle", true, kIdleFrame);
    // Gives 3 to 6 s; FSM_U_idle then enters idle again, which draws a new pose and a new time.
    timer = 3 + 3 * Random::next();
}

void ShopOwner::FSM_U_idle() {
    timer -= BrenApp::timeStep;
    if (timer < 0) setState("idle");
}

void ShopOwner::FSM_I_dialog() {
    // Without a drawable bubble only the message is skipped; the talking pose and its timer still
    // run.
    if (drawable(dialogLink_)) {
        if (const auto bubble = dialogLink_->get<Animation>()) playAnim(bubble, message_, false);
        SpecialFXSystem::tarvo_PopOutAndStay1(dialogLink_, 0, kBubbleTime, true);
    }
    animate("talkIn", false, kTalkFrame);
    timer = kDialogTime;
}

void ShopOwner::FSM_U_dialog() {
    timer -= BrenApp::timeStep;
    if (timer < 0) setState("endDialog");
}

void ShopOwner::FSM_I_endDialog() {
    if (drawable(dialogLink_))
        SpecialFXSystem::tarvo_PopOutAndStay1(dialogLink_, 0, kBubbleTime, true, 1, 0.2, 0.2, 1, 0);
    animate("talkOut", false, kTalkFrame);
}

// "talkOut" ends in the idle loop, set by the animation-end hook.
void ShopOwner::FSM_U_endDialog() {
    if (animation && animation->animatorState->label == "idle") setState("idle");
}

}  // namespace game::scripts
