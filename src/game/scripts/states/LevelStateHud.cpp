// The day's heads-up display: the entities of "hud_menu" taken over by the day, the day's
// ammunition and the row of gun and partner buttons.
#include "brenvale/BrenApp.h"
#include "brenvale/components/Animation.h"
#include "brenvale/components/Behaviour.h"
#include "brenvale/components/DynamicText.h"
#include "brenvale/components/EditorProperties.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "brenvale/objects/TextHandler.h"
#include "brenvale/systems/AnimationSystem.h"
#include "brenvale/utils/GameConfig.h"
#include "brenvale/utils/PrefabManager.h"
#include "brenvale/utils/clips/Clip.h"
#include "game/App.h"
#include "game/DayStatus.h"
#include "game/PlayerRecord.h"
#include "game/components/Parent.h"
#include "game/components/ui/Clickable.h"
#include "game/scripts/HudGunButton.h"
#include "game/scripts/HudPartnerButton.h"
#include "game/scripts/btn/DefaultBtnScript.h"
#include "game/scripts/states/LevelStateScript.h"

namespace game::scripts::states {

using brenvale::BrenApp;
using brenvale::components::Animation;
using brenvale::components::DynamicText;
using brenvale::components::EditorProperties;
using brenvale::components::SpriteRenderer;
using brenvale::components::Transform;

namespace {

// Gun names in the order of the guns table; the pistol's ammunition is a token: it never spends it.
constexpr std::array<const char*, PlayerRecord::kGuns> kGunNames = {"pistol", "uzi", "shotgun", "cannon",
                                                                    "bfg"};
constexpr int32_t kPistolAmmo = 20;
// The halo of the ammunition texts.
constexpr platform::text::Glow kAmmoGlow{0x486877, 3};
// How far the panel and the pause, play, sound and exit buttons hide.
constexpr double kHidden = 150;
// The panel hides downwards, 400 below its shown place; y grows down the screen.
constexpr double kPanelHidden = 400;

std::shared_ptr<btn::DefaultBtnScript> buttonScript(const LevelStateScript::EntityPtr& e) {
    const auto behaviour = e ? e->get<brenvale::components::Behaviour>() : nullptr;
    return behaviour ? std::dynamic_pointer_cast<btn::DefaultBtnScript>(behaviour->script_class()) : nullptr;
}

void moveY(const LevelStateScript::EntityPtr& e, double y) {
    if (const auto t = e->get<Transform>()) t->y = y;
}

void setAlpha(const LevelStateScript::EntityPtr& e, double alpha) {
    if (const auto s = e->get<SpriteRenderer>()) s->alpha = alpha;
}

}  // namespace

// The order counts: buildHud fills the items that the later states slide, and the button row
// prints the ammunition that fillAmmunition has just set. The handler takes itself off first, so
// that a later load does not build the display again.
void LevelStateScript::hudLoadingFinishedHandler(const std::string&) {
    BrenApp::loadingFinishedSignal.remove(this);
    buildHud();
    fillAmmunition();
    buildButtonRow();
    setState("begin");
}

// Each entity with an id is stored with two heights: shownY, where the scene has it, and hiddenY,
// 150 higher unless a branch below sets it otherwise. A pause button at y 40 gets 40 and -110, a
// play button at 500 gets 500 and 650. The y must be read before moveY parks the entity, or the
// shown place would be lost.
void LevelStateScript::buildHud() {
    const int32_t curDay = PlayerRecord(config->playerStats()).curDay();
    panelParts_.clear();
    for (const EntityPtr& e : engine->entities()) {
        const auto props = e->get<EditorProperties>();
        if (!props || props->id.empty()) continue;
        const std::string& id = props->id;
        const auto t = e->get<Transform>();
        const double y = t ? t->y : 0;
        // A reference into the map, so the branches below can correct hiddenY in place. An id met
        // twice keeps the later entity.
        HudItem& item = hudItems_[id] = {e, y, y - kHidden};
        if (id == "level_num") {
            if (const auto text = e->get<DynamicText>()) {
                const int32_t day = dayNumber(curDay);
                text->setText(day == kBossDay ? "BOSS!"
                                              : "DAY " + std::to_string(day) + " / 7\n" + timeOfDay(curDay));
            }
            banner_ = e;
            // Parked far down until FSM_I_begin puts it at 400, 250.
            moveY(e, 900);
        } else if (id == "desc_bg") {
            panel_ = e;
            // Only made transparent, not moved: FSM_I_presentUnlock slides it in from hiddenY and
            // sets the alpha back to 1.
            setAlpha(e, 0);
            item.hiddenY = y + kPanelHidden;
        } else if (id == "desc_label" || id == "desc_type" || id == "desc_desc" || id == "desc_btn") {
            // Gathered so that FSM_I_waitForBunny can kill them together with the panel.
            panelParts_.push_back(e);
            setAlpha(e, 0);
        } else if (id == "end_coin" || id == "end_coins") {
            (id == "end_coin" ? endCoin_ : endCoins_) = e;
            // Only y changes: FSM_I_win reads both x values to keep the gap between icon and
            // number.
            moveY(e, -kHidden);
        } else if (id == "butPause") {
            // The pause button is heard through its Clickable, the play and exit buttons through
            // their script's callback signal.
            if (const auto clickable = e->get<components::ui::Clickable>())
                listen(clickable, clickable->downSignal, &LevelStateScript::butPause_downHandler);
            moveY(e, item.hiddenY);
        } else if (id == "butExit" || id == "butPlay" || id == "butSound") {
            item.hiddenY = y + kHidden;
            moveY(e, item.hiddenY);
            const auto script = buttonScript(e);
            if (!script) continue;
            if (id == "butExit") {
                // The exit leads where the day decides, not to its scene's target.
                script->callbackSignal().removeAll();
                listen(script, script->callbackSignal(), &LevelStateScript::loseButCallbackHandler);
            } else if (id == "butPlay") {
                // Unlike at the exit, the listeners the button already has are kept.
                listen(script, script->callbackSignal(), &LevelStateScript::butPlay_downHandler);
            }
        }
    }
}

// Fills each owned gun from its level's row at the start of the day, over whatever the status held
// before. A gun at level 0 is not owned and is passed over; a level without a row leaves the gun
// with 20.
void LevelStateScript::fillAmmunition() {
    const PlayerRecord record(config->playerStats());
    DayStatus status(*gameConfig);
    const GameTables& tables = App::current().tables();
    for (size_t gun = 0; gun < PlayerRecord::kGuns; ++gun) {
        const int32_t level = record.gun(gun);
        if (level <= 0) continue;
        int32_t ammo = kPistolAmmo;
        if (gun == 1 && tables.uzi.at(level)) ammo = tables.uzi.at(level)->ammo;
        if (gun == 2 && tables.shotgun.at(level)) ammo = tables.shotgun.at(level)->ammo;
        if (gun == 3 && tables.cannon.at(level)) ammo = tables.cannon.at(level)->ammo;
        if (gun == 4 && tables.bfg.at(level)) ammo = tables.bfg.at(level)->ammo;
        status.setAmmo(gun, ammo);
    }
}

// The entity is placed but not yet in the engine: the caller sets it up and adds it. Null when the
// pool gives nothing; an entity without a Transform comes back unplaced.
LevelStateScript::EntityPtr LevelStateScript::takeFromPool(const std::string& prefab, double x, double y) {
    const EntityPtr e = prefabManager->getFromPool(prefab);
    if (!e) return nullptr;
    if (const auto t = e->get<Transform>()) {
        t->x = x;
        t->y = y;
    }
    return e;
}

// Lays the row out from kRowX, going one kRowSpacing down in x per slot. Only what the player owns
// takes a slot, so there are no gaps: with pistol, uzi and cannon, the cannon takes slot 0, the
// uzi 1, the pistol 2 and the first partner 3.
void LevelStateScript::buildButtonRow() {
    const PlayerRecord record(config->playerStats());
    const DayStatus status(*gameConfig);
    buttonRow_.clear();
    // These maps belong to the button classes, not to one day's buttons, so they are started empty
    // here; otherwise they could still lead to entities of an earlier day.
    HudGunButton::entities.emplace();
    HudGunButton::bullets.emplace();
    HudPartnerButton::entities.emplace();
    HudPartnerButton::shots.emplace();
    int32_t slot = 0;
    // A button of the row, parked above the top edge, and the icon that follows it.
    auto addButton = [this](const std::string& prefab, const std::string& id, const std::string& icon,
                            double x, double y) {
        const EntityPtr button = takeFromPool(prefab, x, y);
        if (button) {
            // The id ties the icon to its button: the same string goes into the icon's parent_id
            // below.
            if (const auto props = button->get<EditorProperties>()) props->id = id;
            if (const auto animation = button->get<Animation>())
                brenvale::systems::AnimationSystem::playAnim(*animation, "on", false);
            engine->addEntity(button);
            buttonRow_.push_back(button);
        }
        // The icon is left out of buttonRow_: it follows its button and needs no slide of its own.
        if (const EntityPtr picture = takeFromPool("butGunIcon", x, y)) {
            if (const auto link = picture->get<components::Parent>()) link->parent_id = id;
            if (const auto animation = picture->get<Animation>())
                brenvale::systems::AnimationSystem::playAnim(*animation, icon, false);
            engine->addEntity(picture);
        }
        return button;
    };
    for (int gun = static_cast<int>(PlayerRecord::kGuns) - 1; gun >= 0; --gun) {
        if (record.gun(static_cast<size_t>(gun)) <= 0) continue;
        const std::string name = kGunNames[static_cast<size_t>(gun)];
        const double x = kRowX - kRowSpacing * slot;
        // FSM_I_presentHUD takes kParking off again, so the row comes to rest at kRowY.
        const double y = kRowY + kParking;
        if (const EntityPtr button = addButton("butGun", "butGun_" + name, name, x, y))
            (*HudGunButton::entities)[name] = button;
        // The pistol, gun 0, gets no count, as its ammunition does not change.
        if (gun > 0) {
            if (const EntityPtr text = takeFromPool("ui_gunBullets", x + 28, y + 18)) {
                (*HudGunButton::bullets)[name] = text;
                engine->addEntity(text);
                if (const auto dynamic = text->get<DynamicText>()) {
                    const std::string shots = std::to_string(status.ammo(static_cast<size_t>(gun)));
                    // The first layout makes the text field; the glow replaces its effects and
                    // shows from the second.
                    dynamic->setText(shots);
                    if (auto* field = dynamic->textHandler ? dynamic->textHandler->textField() : nullptr)
                        field->style.glow = kAmmoGlow;
                    // Emptied in between so that the second setText brings a changed text, not the
                    // same one again.
                    dynamic->setText("");
                    dynamic->setText(shots);
                }
                // No parent is set for the text, so it has to slide as a member of the row.
                buttonRow_.push_back(text);
            }
        }
        ++slot;
    }
    // The owned partners after the guns, from the wife to the hedgehog.
    const auto& partners = App::current().tables().partners;
    for (int partner = static_cast<int>(partners.size()) - 1; partner >= 0; --partner) {
        if (record.partner(static_cast<size_t>(partner)) <= 0) continue;
        // The partner's id names the button, its icon and its map entry alike.
        const std::string& name = partners[static_cast<size_t>(partner)].id;
        const double x = kRowX - kRowSpacing * slot;
        if (const EntityPtr button = addButton("butPartner", "butPartner_" + name, name, x, kRowY + kParking))
            (*HudPartnerButton::entities)[name] = button;
        ++slot;
    }
}

}  // namespace game::scripts::states
