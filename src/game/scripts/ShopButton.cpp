/*
 * Sells one upgrade line per button. The editor id decides at init which item the button stands
 * for, and updateState turns that item's level in the player's record into a price, pips, an icon
 * and a clickable state. A press passes through downHandler, which marks a purchase as pending, to
 * downCallback, which checks the level and the coins again, pays and raises the level by one. The
 * refresh then goes through the shop screen, or to this button alone when there is no screen.
 */
#include "game/scripts/ShopButton.h"

#include <charconv>
#include <string_view>

#include "brenvale/BrenApp.h"
#include "brenvale/components/Animation.h"
#include "brenvale/components/DynamicText.h"
#include "brenvale/components/EditorProperties.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "brenvale/systems/AnimationSystem.h"
#include "brenvale/utils/GameConfig.h"
#include "game/App.h"
#include "game/PlayerRecord.h"
#include "game/components/Parent.h"
#include "game/components/gui/IconBar.h"
#include "game/components/ui/Clickable.h"
#include "game/scripts/states/ShopScreenScript.h"
#include "platform/reflect/ClassBuilder.h"

namespace game::scripts {

using brenvale::BrenApp;
using brenvale::components::Animation;
using brenvale::systems::AnimationSystem;
using components::ui::Clickable;

namespace {

// The index written after the prefix in the id; -1 when the id lacks the prefix or a number.
int32_t indexAfter(const std::string& id, std::string_view prefix) {
    // With the prefix "but_guns", the id "but_guns2" gives 2, and so does "but_guns2_a", since the
    // number ends at the first character that is no digit.
    const auto at = id.find(prefix);
    if (at == std::string::npos) return -1;
    int32_t index = -1;
    const char* first = id.data() + at + prefix.size();
    const auto [end, error] = std::from_chars(first, id.data() + id.size(), index);
    return error == std::errc() && index >= 0 ? index : -1;
}

bool inList(int32_t index, size_t size) {
    // The sign is tested first because a negative index cast to size_t would become a huge number.
    return index >= 0 && static_cast<size_t>(index) < size;
}

PlayerRecord player() {
    return PlayerRecord(BrenApp::config->playerStats());
}

}  // namespace

const platform::reflect::ClassInfo& ShopButton::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<ShopButton>("scripts::ShopButton")
            .base<btn::DefaultBtnScript>()
            .build();
    return info;
}

// For example "but_partner3" becomes partner 3. An id with the word but not the full prefix keeps
// the type with index -1, which price() does not sell.
ShopButton::Item ShopButton::itemOf(const std::string& id) {
    // Tested in this order, a later match replacing an earlier one.
    Item item;
    if (id.find("walls") != std::string::npos) item = {kWalls, -1};
    if (id.find("gardens") != std::string::npos) item = {kGardens, indexAfter(id, "but_gardens")};
    if (id.find("guns") != std::string::npos) item = {kGuns, indexAfter(id, "but_guns")};
    if (id.find("partner") != std::string::npos) item = {kPartners, indexAfter(id, "but_partner")};
    return item;
}

// The cost of going from this level to the next; empty for a locked item, a full one or an unknown
// index. Row 0 belongs to level 1, so at level 3 the third row is read. The walls' rows and the up
// lists are read without a size check here and must cover every level below kMaxLevel.
std::optional<int32_t> ShopButton::price(const Item& item, int32_t level, const GameTables& tables) {
    if (level < 1 || level >= kMaxLevel) return std::nullopt;
    const auto k = static_cast<size_t>(level - 1);
    if (item.type == kGardens && inList(item.subtype, PlayerRecord::kPlots) && k < tables.gardens.size())
        return tables.gardens[k].cost;
    if (item.type == kWalls) return tables.walls.rows[k].cost;
    if (item.type == kGuns && inList(item.subtype, tables.guns.size()))
        return tables.guns[item.subtype].up[k];
    if (item.type == kPartners && inList(item.subtype, tables.partners.size()))
        return tables.partners[item.subtype].up[k];
    return std::nullopt;
}

int32_t ShopButton::level() const {
    const PlayerRecord record = player();
    const auto index = static_cast<size_t>(item_.subtype);
    // Walls carry the index -1, so they are answered before the test that turns negative indices
    // away.
    if (item_.type == kWalls) return record.walls();
    if (item_.subtype < 0) return 0;
    if (item_.type == kGardens) return record.garden(index);
    if (item_.type == kGuns) return record.gun(index);
    if (item_.type == kPartners) return record.partner(index);
    return 0;
}

// Only reached for an item that price() sells, so the index lies inside the record's lists.
void ShopButton::setLevel(int32_t level) {
    PlayerRecord record = player();
    const auto index = static_cast<size_t>(item_.subtype);
    if (item_.type == kWalls) record.setWalls(level);
    if (item_.type == kGardens) record.setGarden(index, level);
    if (item_.type == kGuns) record.setGun(index, level);
    if (item_.type == kPartners) record.setPartner(index, level);
}

void ShopButton::addChild(const std::string& id, const EntityPtr& added) {
    children_[id] = added;
}

ShopButton::EntityPtr ShopButton::child(const std::string& id) const {
    const auto found = children_.find(id);
    return found == children_.end() ? nullptr : found->second;
}

void ShopButton::setChildAlpha(const std::string& id, double alpha) const {
    // A button need not have every child: a missing one, or one without a Parent, is passed over.
    if (const auto linked = child(id))
        if (const auto parent = linked->get<components::Parent>()) parent->dAlpha = alpha;
}

void ShopButton::init(const EntityPtr& joined) {
    DefaultBtnScript::init(joined);
    item_ = itemOf(editorProperties ? editorProperties->id : std::string());
    // Children of an earlier use are dropped here, so addChild has to be called after init.
    children_.clear();
    buying_ = false;
}

void ShopButton::destruct() {
    children_.clear();
    DefaultBtnScript::destruct();
}

// Everything is first set to the look of an item on sale, and the cases below then override parts
// of it. A state left by an earlier refresh, such as half-transparent coins, is thus undone before
// the new one is shown.
void ShopButton::updateState(bool locked) {
    const GameTables& tables = App::current().tables();
    // Level 0 stands for locked, whether the caller says so or the record holds no level.
    const int32_t L = locked ? 0 : level();
    const int32_t k = L - 1;

    for (const char* id : {"coin", "coins", "ico"}) setChildAlpha(id, 1);
    if (const auto pips = child("upgrade"))
        if (const auto bar = pips->get<components::gui::IconBar>()) bar->curValue = k;
    const auto setClickable = [this](const char* state) {
        if (clickable) clickable->state = state;
    };
    setClickable(Clickable::kOut);
    animate("idle");

    const auto cost = price(item_, L, tables);
    if (const auto coins = child("coins"))
        if (const auto text = coins->get<brenvale::components::DynamicText>())
            text->setText(cost ? std::to_string(*cost) : std::string());

    if (L == 0) {
        setChildAlpha("coin", 0);
        setChildAlpha("coins", 0);
        // A locked plot still shows its ground at full strength.
        if (item_.type != kGardens && spriteRenderer) spriteRenderer->alpha = 0.5;
        setClickable(Clickable::kOff);
        animate("off");
    }
    // Never true for a locked or full item, as those have no price. A cost equal to the coins can
    // still be paid.
    if (cost && *cost > player().coins()) {
        setChildAlpha("coin", 0.5);
        setChildAlpha("coins", 0.5);
        setClickable(Clickable::kOff);
    }
    // Equivalent to L >= kMaxLevel: no further level is for sale.
    if (k >= kMaxLevel - 1) {
        setChildAlpha("coin", 0);
        setChildAlpha("coins", 0);
        setClickable(Clickable::kOff);
        animate("block");
    }

    if (const auto icon = child("ico"))
        if (const auto iconAnimation = icon->get<Animation>()) {
            if (item_.type == kGardens || item_.type == kWalls) {
                // One frame per level, held still.
                iconAnimation->animatorState->frame = L;
                iconAnimation->bPaused = true;
            } else {
                const auto& rows = item_.type == kGuns ? tables.guns : tables.partners;
                const bool named = L > 0 && inList(item_.subtype, rows.size());
                // Guns and partners show the animation named after their table id. The "locked"
                // one also serves an index outside the table, which must not be read.
                AnimationSystem::playAnim(*iconAnimation, named ? rows[item_.subtype].id : "locked", false);
            }
        }

    // A press being answered keeps the button busy until its purchase is made.
    if (buying_) setClickable(Clickable::kTransition);
}

void ShopButton::downHandler(const EntityPtr& pressed) {
    // Further presses are ignored until downCallback has run, so one press can't buy twice.
    if (buying_) return;
    buying_ = true;
    DefaultBtnScript::downHandler(pressed);
}

void ShopButton::downCallback() {
    // Cleared before the refresh below, which would otherwise leave the button in its transition
    // state.
    buying_ = false;
    const int32_t L = level();
    const auto cost = price(item_, L, App::current().tables());
    // The record is read again: another purchase since the press may have spent the coins.
    if (PlayerRecord record = player(); cost && *cost <= record.coins()) {
        // With 120 coins and a cost of 50, 70 remain and the level rises by one. If the coins no
        // longer suffice, nothing changes and only the refresh follows.
        record.setCoins(record.coins() - *cost);
        setLevel(L + 1);
        if (transform) addSFX("buy", transform->x, transform->y);
        playSound(entity, "score_end");
    }
    // The whole shop is refreshed because the coins just spent may put other items out of reach.
    if (states::ShopScreenScript::instance)
        states::ShopScreenScript::instance->updateShop();
    else
        updateState();
}

void ShopButton::overHandler(const EntityPtr& hovered) {
    DefaultBtnScript::overHandler(hovered);
    if (states::ShopScreenScript::instance) states::ShopScreenScript::instance->ownerSays(item_.type);
}

}  // namespace game::scripts
