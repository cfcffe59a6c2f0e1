/*
 * Keeps two static maps by gun name, one of buttons and one of ammunition texts, and redraws them
 * when the selection or a count changes. A press goes from downHandler to the player's
 * switchGunHandler, and the look of the buttons changes when updateSelection is called with a
 * gun's name. Both update functions return at once while their map is unset, so they may be called
 * before the display exists.
 */
#include "game/scripts/HudGunButton.h"

#include "brenvale/BrenApp.h"
#include "brenvale/components/Behaviour.h"
#include "brenvale/components/DynamicText.h"
#include "brenvale/components/EditorProperties.h"
#include "brenvale/utils/GameConfig.h"
#include "game/App.h"
#include "game/DayStatus.h"
#include "game/components/ui/Clickable.h"
#include "game/scripts/PlayerBunny.h"
#include "platform/reflect/ClassBuilder.h"

namespace game::scripts {

using brenvale::BrenApp;

std::optional<HudGunButton::Buttons> HudGunButton::entities;
std::optional<HudGunButton::Buttons> HudGunButton::bullets;

namespace {

// Length of the prefix cut from the editor id: "butGun_pistol" leaves "pistol".
constexpr size_t kIdPrefix = 7;  // "butGun_"

}  // namespace

const platform::reflect::ClassInfo& HudGunButton::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<HudGunButton>("sciprts::HudGunButton")
            .base<btn::DefaultBtnScript>()
            .build();
    return info;
}

void HudGunButton::updateSelection(const std::string& gun) {
    if (!entities) return;
    // A copy: a button's state change may not reach the map, but the map may be dropped meanwhile.
    const Buttons buttons = *entities;
    for (const auto& [name, button] : buttons) {
        // Entries whose script is not a HudGunButton are passed over.
        const auto behaviour = button->get<brenvale::components::Behaviour>();
        if (const auto script =
                behaviour ? std::dynamic_pointer_cast<HudGunButton>(behaviour->script_class()) : nullptr)
            script->changeState(name == gun ? "selected" : "idle");
    }
}

void HudGunButton::updateBullets() {
    if (!bullets || !BrenApp::config) return;
    const DayStatus status(*BrenApp::config->gameConfig);
    const auto& guns = App::current().tables().guns;
    // The map is keyed by name while the day's status counts by table index, so each name is
    // looked up in the guns table first.
    for (const auto& [name, text] : *bullets) {
        if (name == "pistol") continue;
        for (size_t i = 0; i < guns.size(); ++i) {
            if (guns[i].id != name) continue;
            // Asked at every shot of any gun: a count that has not changed is not drawn again.
            const auto dynamic = text->get<brenvale::components::DynamicText>();
            if (std::string count = std::to_string(status.ammo(i)); dynamic && dynamic->text() != count)
                dynamic->setText(std::move(count));
        }
    }
}

// Setting the clickable back to kOut is what lets a pressed button react again, so this runs even
// when the state stays the same.
void HudGunButton::changeState(const std::string& state) {
    state_ = state;
    animate(state == "selected" ? "on" : "off");
    if (clickable) clickable->state = components::ui::Clickable::kOut;
}

void HudGunButton::init(const EntityPtr& joined) {
    DefaultBtnScript::init(joined);
    // The conditional makes a temporary string in both cases, and binding it to the reference
    // keeps it alive until init ends.
    const std::string& id = editorProperties ? editorProperties->id : std::string();
    // An id of seven characters or fewer has no name after the prefix and gives an empty gun name.
    gun_ = id.size() > kIdPrefix ? id.substr(kIdPrefix) : std::string();
    changeState(gun_ == "pistol" ? "selected" : "idle");
}

// The maps are shared, so the first button to go drops them for the whole display; later updates
// then find nothing to draw.
void HudGunButton::destruct() {
    entities.reset();
    bullets.reset();
    DefaultBtnScript::destruct();
}

void HudGunButton::downHandler(const EntityPtr& pressed) {
    if (state_ == "selected") return;
    PlayerBunny* const player = PlayerBunny::instance;
    // When the player refuses the gun, the base handler is skipped and the button does not enter
    // its pressed state.
    if (!player || !player->switchGunHandler(gun_)) return;
    DefaultBtnScript::downHandler(pressed);
}

}  // namespace game::scripts
