/*
 * Gives buttons their press, hover and leave behaviour: sounds, scale tweens and a delayed action.
 * init binds the clickable's signals and records the rest scale; a press marks the button busy,
 * and a timer later runs downCallback, which sends the signal and frees the button. Derived
 * buttons either subscribe to the signal after this init or override downCallback.
 */
#include "game/scripts/btn/DefaultBtnScript.h"

#include "brenvale/BrenApp.h"
#include "brenvale/components/Transform.h"
#include "game/components/gui/Button.h"
#include "game/components/ui/Clickable.h"
#include "platform/reflect/ClassBuilder.h"

namespace game::scripts::btn {

using brenvale::BrenApp;
using platform::tween::Easing;

const platform::reflect::ClassInfo& DefaultBtnScript::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<DefaultBtnScript>("scripts.btn::DefaultBtnScript")
            .base<brenvale::scripts::MonoBehaviour>()
            .field("overSound", &DefaultBtnScript::overSound)
            .field("downSound", &DefaultBtnScript::downSound)
            .field("outSound", &DefaultBtnScript::outSound)
            .build();
    return info;
}

void DefaultBtnScript::init(const EntityPtr& joined) {
    MonoBehaviour::init(joined);
    callbackSignal_.removeAll();
    button = joined->get<components::gui::Button>();
    clickable = joined->get<components::ui::Clickable>();
    if (clickable) {
        listen(clickable, clickable->downSignal, &DefaultBtnScript::downHandler);
        listen(clickable, clickable->overSignal, &DefaultBtnScript::overHandler);
        listen(clickable, clickable->outSignal, &DefaultBtnScript::outHandler);
    }
    if (transform) {
        // Squeezes multiply this rest scale, not the current one, so overlapping ones cannot make
        // the button drift in size.
        scale_x = transform->scale_x;
        scale_y = transform->scale_y;
    }
}

void DefaultBtnScript::destruct() {
    // The press timer is registered under the script itself, so this stops a pending press from
    // firing after the button is torn down.
    BrenApp::tweens.killTweensOf(this);
    clickable.reset();
    button.reset();
    callbackSignal_.removeAll();
    MonoBehaviour::destruct();
}

void DefaultBtnScript::squeeze(double factor, double time, bool comeBack) {
    if (!transform) return;
    const auto& t = transform;
    BrenApp::tweens.to(t, time, {{&t->scale_x, factor * scale_x}, {&t->scale_y, factor * scale_y}},
                       {.easing = comeBack ? Easing::quadIn : Easing::elasticOut});
    if (!comeBack) return;
    // Must not overwrite, or it would cancel the inward leg it waits for. With a rest scale of 2,
    // a press shrinks to 1.7 in 0.1 s and is back at 2 after 0.3 s, just as kPressTime runs out.
    BrenApp::tweens.to(t, 0.2, {{&t->scale_x, scale_x}, {&t->scale_y, scale_y}},
                       {.delay = time, .easing = Easing::quadIn, .overwrite = false});
}

void DefaultBtnScript::downHandler(const EntityPtr& pressed) {
    if (clickable) clickable->state = components::ui::Clickable::kTransition;
    if (downSound) playSound(entity, downSound->asset);
    squeeze(0.85, 0.1, true);
    // The action follows on a timer of the script's own, not at the end of the squeeze: a helper
    // tween that stops the button's transform tweens (a slide, a pop) must not leave the button
    // busy for good. A state change stops the timer with every other tween.
    auto self = std::static_pointer_cast<DefaultBtnScript>(shared_from_this());
    // The captured pointer keeps the script alive until the call, which is virtual and so reaches
    // a derived button's version.
    BrenApp::tweens.delayedCall(self, kPressTime, [self] { self->downCallback(); });
}

void DefaultBtnScript::downCallback() {
    if (entity) callbackSignal_.dispatch(entity);
    // Tested after the dispatch, since a handler may have destructed this button and reset the
    // pointer.
    if (clickable) clickable->state = components::ui::Clickable::kOut;
}

void DefaultBtnScript::overHandler(const EntityPtr&) {
    if (overSound) playSound(entity, overSound->asset);
    squeeze(1.1, 0.5, false);
}

void DefaultBtnScript::outHandler(const EntityPtr&) {
    if (outSound) playSound(entity, outSound->asset);
    squeeze(0.9, 0.1, true);
}

}  // namespace game::scripts::btn
