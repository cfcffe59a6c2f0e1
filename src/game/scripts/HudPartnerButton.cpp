/*
 * Shows one of two looks on a partner's button, ready or reloading, chosen by the fraction given
 * to updateState. The launcher calls updateState through the static map of buttons, and a press
 * travels the other way, from downHandler to the player's spawnPartnerHandler. The button keeps no
 * timer: the progress frame moves only when a new fraction arrives.
 */
#include "game/scripts/HudPartnerButton.h"

#include "brenvale/components/Animation.h"
#include "brenvale/components/Behaviour.h"
#include "brenvale/components/EditorProperties.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/objects/AnimControllerState.h"
#include "game/components/ui/Clickable.h"
#include "game/scripts/PlayerBunny.h"
#include "game/systems/custom/SpecialFXSystem.h"
#include "platform/reflect/ClassBuilder.h"

namespace game::scripts {

using components::ui::Clickable;

std::optional<HudPartnerButton::Buttons> HudPartnerButton::entities;
std::optional<HudPartnerButton::Buttons> HudPartnerButton::shots;

namespace {

// "butPartner_fox" loses these eleven characters and leaves "fox"; an id no longer than the prefix
// gives an empty partner name.
constexpr size_t kIdPrefix = 11;  // "butPartner_"

}  // namespace

const platform::reflect::ClassInfo& HudPartnerButton::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<HudPartnerButton>("sciprts::HudPartnerButton")
            .base<btn::DefaultBtnScript>()
            .build();
    return info;
}

HudPartnerButton* HudPartnerButton::of(const platform::ecs::Entity& entity) {
    const auto behaviour = entity.get<brenvale::components::Behaviour>();
    return behaviour ? dynamic_cast<HudPartnerButton*>(behaviour->script_class().get()) : nullptr;
}

void HudPartnerButton::init(const EntityPtr& joined) {
    DefaultBtnScript::init(joined);
    const std::string& id = editorProperties ? editorProperties->id : std::string();
    partner_ = id.size() > kIdPrefix ? id.substr(kIdPrefix) : std::string();
    updateState("idle");
}

// The maps are static, so one button leaving unsets them for its siblings too, and launchers then
// find no display to draw on.
void HudPartnerButton::destruct() {
    entities.reset();
    shots.reset();
    DefaultBtnScript::destruct();
}

// The state name is ignored; the fraction alone decides. The exact comparison with kReady works
// because -1 is passed on unchanged and lies outside the 0 to 1 range of a reload.
void HudPartnerButton::updateState(const std::string&, double fraction) {
    if (fraction == kReady) {
        systems::custom::SpecialFXSystem::tarvo_Blink(entity, 0.3, true, 0.3, 1);
        animate("on");
        if (clickable) clickable->state = Clickable::kOut;
        return;
    }
    animate("progress");
    // The frame stands for the reload: held still until the next tick sets it again.
    if (animation && animation->animatorState) {
        // Set after animate so that it overrides the starting frame. A fraction of 1 gives frame
        // 2, 0.5 gives 2 + 15 = 17 and 0 gives 32; the cast drops any part of a frame.
        animation->animatorState->frame =
            kFirstProgressFrame + static_cast<int>((1 - fraction) * kProgressFrames);
        animation->bPaused = true;
    }
    // Stays off until a later call with kReady sets kOut.
    if (clickable) clickable->state = Clickable::kOff;
    if (spriteRenderer) spriteRenderer->alpha = 0.5;
}

void HudPartnerButton::downHandler(const EntityPtr& pressed) {
    PlayerBunny* const player = PlayerBunny::instance;
    // A refused launch leaves the button as it was, without the base's press handling.
    if (!player || !player->spawnPartnerHandler(partner_)) return;
    DefaultBtnScript::downHandler(pressed);
}

}  // namespace game::scripts
