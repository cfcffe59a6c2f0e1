/*
 * Opens the shop between days: it grants what the won days have earned, refreshes the purchase
 * buttons and coin count, and shows off the newest unlock. loadingHandler indexes the scene's
 * entities by id and moves to "update", which does the granting and refreshing in one pass and
 * goes on to "presentUnlock" or straight to "idle". The static unlock carries the newest name
 * between those steps, and kUnlocks ties it to both its grant and its button. Every lookup goes
 * through objects_, so it finds nothing until the scene has loaded.
 */
#include "game/scripts/states/ShopScreenScript.h"

#include <array>

#include "brenvale/BrenApp.h"
#include "brenvale/components/Behaviour.h"
#include "brenvale/components/DynamicText.h"
#include "brenvale/components/EditorProperties.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/scripts/StateHandlers.h"
#include "brenvale/utils/GameConfig.h"
#include "game/App.h"
#include "game/PlayerRecord.h"
#include "game/components/ui/Clickable.h"
#include "game/scripts/ShopButton.h"
#include "game/scripts/ShopOwner.h"
#include "game/systems/custom/SpecialFXSystem.h"
#include "platform/reflect/ClassBuilder.h"

namespace game::scripts::states {

using brenvale::BrenApp;
using brenvale::components::Behaviour;
using systems::custom::SpecialFXSystem;

ShopScreenScript* ShopScreenScript::instance = nullptr;
// Worked out afresh by updateUnlocks, which clears it first; empty means there is nothing to
// present.
std::string ShopScreenScript::unlock;

namespace {

constexpr const char* kButtonPrefix = "but_";
constexpr double kPresentTime = 1.5;

// What an unlock grants when its day has been won: an item raised from 0 to 1. Partners have
// their level from the start of the day that brings them, so their unlocks grant nothing.
struct ShopUnlock {
    // Compared with the end name of an unlock row, so the spelling here has to match the tables.
    const char* name;
    const char* button;  // the id suffix of its purchase button
    enum class Grant { none, plot, gun, walls } grant;
    size_t index;
};

// The numbers in the names are not plot indexes: "x2" opens plot 1, "x3" plot 3 and "x4" plot 0.
// The button suffix and the index of a row must name the same item, or the shop would present one
// thing and grant another.
constexpr std::array<ShopUnlock, 13> kUnlocks = {{
    {"x2", "gardens1", ShopUnlock::Grant::plot, 1},
    {"uzi", "guns1", ShopUnlock::Grant::gun, 1},
    {"walls", "walls", ShopUnlock::Grant::walls, 0},
    {"x3", "gardens3", ShopUnlock::Grant::plot, 3},
    {"sonic", "partner0", ShopUnlock::Grant::none, 0},
    {"shotgun", "guns2", ShopUnlock::Grant::gun, 2},
    {"fox", "partner1", ShopUnlock::Grant::none, 0},
    {"x4", "gardens0", ShopUnlock::Grant::plot, 0},
    {"cannon", "guns3", ShopUnlock::Grant::gun, 3},
    {"x5", "gardens4", ShopUnlock::Grant::plot, 4},
    {"medved", "partner2", ShopUnlock::Grant::none, 0},
    {"wifu", "partner3", ShopUnlock::Grant::none, 0},
    {"bfg", "guns4", ShopUnlock::Grant::gun, 4},
}};

// Raises an item only from 0, so running it again for the same day changes nothing and an item
// already upgraded keeps its level. A name that is not in the table grants nothing.
void grant(PlayerRecord& player, const std::string& name) {
    for (const ShopUnlock& u : kUnlocks) {
        if (name != u.name) continue;
        switch (u.grant) {
            case ShopUnlock::Grant::plot:
                if (player.garden(u.index) == 0) player.setGarden(u.index, 1);
                break;
            case ShopUnlock::Grant::gun:
                if (player.gun(u.index) == 0) player.setGun(u.index, 1);
                break;
            case ShopUnlock::Grant::walls:
                if (player.walls() == 0) player.setWalls(1);
                break;
            case ShopUnlock::Grant::none:
                break;
        }
    }
}

// The entity's script as that class, or null.
template <class Script>
std::shared_ptr<Script> scriptOf(const brenvale::EntityPtr& entity) {
    // Null comes back in three cases: no entity, no Behaviour on it, or a script of another class.
    // Callers can therefore pass the result of a failed lookup straight in.
    const auto behaviour = entity ? entity->get<Behaviour>() : nullptr;
    return behaviour ? std::dynamic_pointer_cast<Script>(behaviour->script_class()) : nullptr;
}

bool isPurchaseButton(const std::string& id) {
    return id.starts_with(kButtonPrefix);
}

}  // namespace

const platform::reflect::ClassInfo& ShopScreenScript::staticClass() {
    static const platform::reflect::ClassInfo info = [] {
        platform::reflect::ClassBuilder<ShopScreenScript> b("scripts.states::ShopScreenScript");
        b.base<brenvale::scripts::MonoBehaviour>();
        BV_STATE(b, init);
        BV_STATE(b, update);
        BV_STATE(b, presentUnlock);
        return b.build();
    }();
    return info;
}

// Built once from kUnlocks rather than written out again, so the button of an unlock is kept in
// one place.
const std::map<std::string, std::string>& ShopScreenScript::unlockToButton() {
    static const std::map<std::string, std::string> table = [] {
        std::map<std::string, std::string> out;
        for (const ShopUnlock& u : kUnlocks) out[u.name] = u.button;
        return out;
    }();
    return table;
}

ShopScreenScript::~ShopScreenScript() {
    // Covers a script destroyed without destruct having run. The test leaves a newer shop's
    // pointer alone.
    if (instance == this) instance = nullptr;
}

void ShopScreenScript::init(const EntityPtr& joined) {
    instance = this;
    // Drops entries from an earlier use, so no lookup returns an entity of a scene that is gone.
    objects_.clear();
    MonoBehaviour::init(joined);
}

void ShopScreenScript::destruct() {
    // The scene may still be loading when the shop closes, so the listener is removed here as well
    // as in its own handler.
    BrenApp::loadingFinishedSignal.remove(this, &ShopScreenScript::loadingHandler);
    objects_.clear();
    if (instance == this) instance = nullptr;
    MonoBehaviour::destruct();
}

void ShopScreenScript::updateUnlocks() {
    unlock.clear();
    PlayerRecord player(BrenApp::config->playerStats());
    const GameTables& tables = App::current().tables();
    // Today is left out because its end reward is not yet won: with curDay 2 the rows 0 and 1 are
    // granted and unlock is row 1's end name. On day 0 the loop does not run and unlock stays
    // empty. All past days are walked on each visit, which is harmless since grant raises only
    // items still at 0.
    for (int32_t day = 0; day < player.curDay(); ++day) {
        const UnlockRow* row = tables.unlock(day);
        if (!row) break;
        unlock = row->end;
        grant(player, row->end);
    }
}

void ShopScreenScript::updateShop() {
    // Goes through the engine's entities rather than objects_, so buttons without an id are
    // refreshed too.
    for (const auto& e : engine->entities())
        if (const auto button = scriptOf<ShopButton>(e)) button->updateState();
    const auto coins = object("player_coins");
    if (const auto text = coins ? coins->get<brenvale::components::DynamicText>() : nullptr)
        text->setText(std::to_string(PlayerRecord(config->playerStats()).coins()));
}

void ShopScreenScript::ownerSays(const std::string& message) {
    // Says nothing when the scene has no shop owner.
    if (const auto owner = scriptOf<ShopOwner>(object("shop_owner"))) owner->say(message);
}

void ShopScreenScript::FSM_I_init() {
    BrenApp::loadingFinishedSignal.add(this, &ShopScreenScript::loadingHandler);
}

void ShopScreenScript::loadingHandler(const std::string&) {
    // Removed first, so a later scene load does not index and start the shop again.
    BrenApp::loadingFinishedSignal.remove(this, &ShopScreenScript::loadingHandler);
    for (const auto& e : engine->entities()) {
        const auto props = e->get<brenvale::components::EditorProperties>();
        // If two entities share an id, the later one replaces the earlier.
        if (props && !props->id.empty()) objects_[props->id] = e;
    }
    const auto dialog = object("dialog");
    // The dialog starts out invisible, before the owner is given its link to it.
    if (const auto sprite = dialog ? dialog->get<brenvale::components::SpriteRenderer>() : nullptr)
        sprite->alpha = 0;
    if (const auto owner = scriptOf<ShopOwner>(object("shop_owner"))) owner->setDialogLink(dialog);
    setState("update");
}

void ShopScreenScript::FSM_U_update() {
    // Grants come before the refresh, so the buttons are updated from a record that already holds
    // the new items. The state is left in the same call, so this runs once per load.
    updateUnlocks();
    updateShop();
    setState(unlock.empty() ? "idle" : "presentUnlock");
}

ShopScreenScript::EntityPtr ShopScreenScript::unlockButton() const {
    const auto suffix = unlockToButton().find(unlock);
    // An unlock outside kUnlocks has no button; the presentation then runs its time without an
    // effect or sound.
    if (suffix == unlockToButton().end()) return nullptr;
    return object(kButtonPrefix + suffix->second);
}

ShopScreenScript::EntityPtr ShopScreenScript::object(const std::string& id) const {
    const auto found = objects_.find(id);
    return found == objects_.end() ? nullptr : found->second;
}

void ShopScreenScript::FSM_I_presentUnlock() {
    // With curDay at 1 a single day has been completed, and the owner greets the player; on other
    // days he uses the "stuff" line.
    ownerSays(PlayerRecord(config->playerStats()).curDay() == 1 ? "hi" : "stuff");
    // Purchases are blocked while the unlock is being presented. The unlocked button is updated
    // after this loop, since the loop would otherwise overwrite its state with kOff.
    for (const auto& [id, e] : objects_)
        if (isPurchaseButton(id))
            if (const auto clickable = e->get<components::ui::Clickable>())
                clickable->state = components::ui::Clickable::kOff;
    if (const auto button = scriptOf<ShopButton>(unlockButton())) button->updateState(true);
    timer = kPresentTime;
}

void ShopScreenScript::FSM_U_presentUnlock() {
    timer -= BrenApp::timeStep;
    // Waits until the timer has dropped below zero, so the presentation lasts slightly over
    // kPresentTime.
    if (timer >= 0) return;
    // Lets each purchase button work out its own state again, which ends the block set on entry.
    // It has to happen before "idle", as nothing in that state would do it.
    for (const auto& [id, e] : objects_)
        if (isPurchaseButton(id))
            if (const auto button = scriptOf<ShopButton>(e)) button->updateState();
    if (const auto button = unlockButton()) {
        SpecialFXSystem::tarvo_PopOutAndStay1(button, 0, 0.5, true);
        playSound(button, "gem");
    }
    setState("idle");
}

}  // namespace game::scripts::states
