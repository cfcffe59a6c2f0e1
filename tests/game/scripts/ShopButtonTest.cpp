// The shop's purchase buttons in the game's shop scene: what each shows and what a press buys.
#include "game/scripts/ShopButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "ShopFixture.h"
#include "brenvale/components/Animation.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/systems/SoundSystem.h"
#include "game/App.h"
#include "game/components/gui/IconBar.h"

namespace {

using brenvale::BrenApp;
using game::PlayerRecord;
using game::components::ui::Clickable;
using game::scripts::ShopButton;
using game_test::GameApp;
using game_test::ShopTest;

// An id is read as "but_", a kind and an optional index. "but_partner0" gives the plural
// "partners", so the type is not always a plain slice of the id. A kind without a number gets -1,
// and so does "but_guns-2", whose minus sign must not let through -2 or 2. An id that names no
// button gives an empty type.
TEST(ShopButtonItem, TheIdNamesTheKindAndTheIndex) {
    struct Case {
        const char* id;
        const char* type;
        int32_t subtype;
    };
    const Case cases[] = {
        {"but_gardens3", "gardens", 3},
        {"but_walls", "walls", -1},
        {"but_guns4", "guns", 4},
        {"but_partner0", "partners", 0},
        {"but_gardens", "gardens", -1},
        {"but_guns-2", "guns", -1},
        {"coin", "", -1},
    };
    for (const auto& c : cases) {
        const ShopButton::Item item = ShopButton::itemOf(c.id);
        EXPECT_EQ(item.type, c.type) << c.id;
        EXPECT_EQ(item.subtype, c.subtype) << c.id;
    }
}

// Adds nothing to the shop fixture but its own suite name. GoogleTest does not allow TEST and
// TEST_F in one suite, so the id test above, which needs no running shop, goes by another name.
class ShopButtonTest : public ShopTest {};

TEST_F(ShopButtonTest, EachItemPricesItsNextLevelFromTheTables) {
    // The prices come from the running game's tables, so a change of balance there has to be
    // matched in the rows below.
    const game::GameTables& tables = game::App::current().tables();
    struct Case {
        const char* id;
        // Indexed by the level owned less one: the pistol at level 4 costs prices[3], which is 30.
        std::array<int32_t, 5> prices;  // from level 1 to 2, ... 5 to 6
    };
    const Case cases[] = {
        // A plot pays for the vegetable it will grow; the wall for the row it stands at, so the
        // last row's cost (75) is never charged.
        {"but_gardens0", {10, 20, 60, 100, 150}},  {"but_walls", {10, 20, 30, 45, 60}},
        {"but_guns0", {5, 10, 20, 30, 40}},        {"but_guns1", {10, 20, 30, 40, 60}},
        {"but_guns2", {20, 35, 50, 70, 90}},       {"but_guns3", {50, 70, 90, 120, 150}},
        {"but_guns4", {90, 120, 150, 190, 230}},   {"but_partner0", {10, 20, 30, 40, 50}},
        {"but_partner1", {20, 35, 50, 65, 80}},    {"but_partner2", {40, 60, 80, 100, 120}},
        {"but_partner3", {70, 95, 120, 145, 170}},
    };
    for (const auto& c : cases) {
        const ShopButton::Item item = ShopButton::itemOf(c.id);
        for (int32_t level = 1; level <= 5; ++level)
            EXPECT_EQ(ShopButton::price(item, level, tables), c.prices[level - 1]) << c.id << " at " << level;
        // Nothing is sold to an item that is locked or at the top.
        EXPECT_EQ(ShopButton::price(item, 0, tables), std::nullopt) << c.id;
        EXPECT_EQ(ShopButton::price(item, 6, tables), std::nullopt) << c.id;
    }
    // The indexes run from 0 to 4 for guns and plots, so 5 is one past the end. "but_gardens"
    // parses to index -1. Such an item must give no price rather than reach outside a table.
    EXPECT_EQ(ShopButton::price(ShopButton::itemOf("but_guns5"), 1, tables), std::nullopt);
    EXPECT_EQ(ShopButton::price(ShopButton::itemOf("but_gardens5"), 1, tables), std::nullopt);
    EXPECT_EQ(ShopButton::price(ShopButton::itemOf("but_gardens"), 1, tables), std::nullopt);
}

// Each row starts from its own save, opens the shop and presses once. Coins and level are then
// read back through a new record, so the test sees what was stored and not only what the button
// shows.
TEST_F(ShopButtonTest, APressTakesThePriceOnceAndRaisesTheLevelOnceForEveryKind) {
    struct Case {
        const char* id;
        int32_t before;
        int32_t price;
        // Reads the level this row's purchase should raise; a lambda without captures converts to
        // this plain function pointer.
        int32_t (*level)(const PlayerRecord&);
    };
    const Case cases[] = {
        {"but_gardens2", 2, 20, [](const PlayerRecord& p) { return p.garden(2); }},  // carrot to cabbage
        {"but_gardens4", 1, 10, [](const PlayerRecord& p) { return p.garden(4); }},  // seeds in an empty plot
        {"but_walls", 3, 30, [](const PlayerRecord& p) { return p.walls(); }},
        {"but_guns1", 1, 10, [](const PlayerRecord& p) { return p.gun(1); }},
        {"but_guns0", 4, 30, [](const PlayerRecord& p) { return p.gun(0); }},
        {"but_partner3", 2, 95, [](const PlayerRecord& p) { return p.partner(3); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Without the reset, the coins and levels of the row before would carry over into this
        // one.
        BrenApp::config->resetGameStatsSaves();
        PlayerRecord p = player();
        p.setCurDay(4);  // nothing to present: the buttons answer at once
        p.setCoins(200);
        ShopButton::Item item = ShopButton::itemOf(c.id);
        // An item has a single type, so just one of these four lines acts. The wall has no index,
        // which is why its setter takes the level alone.
        if (item.type == ShopButton::kGardens) p.setGarden(item.subtype, c.before);
        if (item.type == ShopButton::kWalls) p.setWalls(c.before);
        if (item.type == ShopButton::kGuns) p.setGun(item.subtype, c.before);
        if (item.type == ShopButton::kPartners) p.setPartner(item.subtype, c.before);
        openShop();
        EXPECT_EQ(priceText(c.id), std::to_string(c.price));
        // The play log keeps growing, so its length before the press marks where this purchase's
        // sounds begin. An earlier row's "score_end" cannot then satisfy the check.
        const size_t sounds = brenvale::systems::SoundSystem::playLog().entries().size();

        press(c.id);
        EXPECT_EQ(player().coins(), 200 - c.price);
        // Exactly one level: a submachine gun bought twice would stand at 3, with the coins below
        // 190.
        EXPECT_EQ(c.level(player()), c.before + 1);
        const auto& log = brenvale::systems::SoundSystem::playLog().entries();
        EXPECT_TRUE(
            std::any_of(log.begin() + sounds, log.end(), [](const auto& e) { return e.key == "score_end"; }));
        // The counter shows what is left.
        EXPECT_EQ(GameApp::byId("player_coins")->get<brenvale::components::DynamicText>()->text(),
                  std::to_string(200 - c.price));
    }
}

// Two purchases overlap here. Buying the pistol redraws the shop while the submachine gun's button
// is still in transition; if the redraw made that button pressable again, the third touch would
// buy a second level.
TEST_F(ShopButtonTest, TouchesDuringThePressBuyOneLevelEvenWhenAnotherPurchaseRedrawsTheShop) {
    PlayerRecord p = player();
    p.setCurDay(4);
    p.setCoins(100);
    p.setGun(1, 1);
    openShop();
    const auto pistol = GameApp::byId("but_guns0")->get<brenvale::components::Transform>();
    const auto uzi = GameApp::byId("but_guns1")->get<brenvale::components::Transform>();
    app->tap(pistol->x, pistol->y);  // the pistol's purchase comes 0.3 s after this touch
    app->tap(uzi->x, uzi->y);
    app->frames(4);  // the pistol is bought and the shop redrawn while the uzi's press runs
    // The record p was taken before the shop opened, yet it shows the purchase: it reads the
    // current save, not a snapshot.
    ASSERT_EQ(p.gun(0), 2);
    EXPECT_EQ(clickState("but_guns1"), Clickable::kTransition);
    app->host->injectTouchDown(0, uzi->x, uzi->y);  // before the uzi's purchase
    app->frames(1);
    app->host->injectTouchUp(0);
    // Long enough for the 0.3 s delay of a purchase to run out, including one the extra touch
    // might have started.
    app->frames(20);
    EXPECT_EQ(p.gun(1), 2);
    // 85 coins are left. A second submachine gun level would have cost 20 more.
    EXPECT_EQ(p.coins(), 100 - 5 - 10);
}

// The wall stands for the four cases. At level 2 it costs 20, so 20 coins are just enough and 19
// are not. Lack of money fades only the price, while the top level and the lock remove it and
// change the card's label.
TEST_F(ShopButtonTest, AButtonShowsWhetherItCanBeBought) {
    struct Case {
        const char* name;
        int32_t level;
        int32_t coins;
        const char* clickable;
        const char* look;  // the card's label
        double priceAlpha;
        const char* price;
        double alpha;  // the card's own
    };
    const Case cases[] = {
        {"buyable", 2, 20, Clickable::kOut, "idle", 1, "20", 1},
        {"one coin short", 2, 19, Clickable::kOff, "idle", 0.5, "20", 1},
        {"at the top", 6, 999, Clickable::kOff, "block", 0, "", 1},
        {"locked", 0, 999, Clickable::kOff, "off", 0, "", 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BrenApp::config->resetGameStatsSaves();
        PlayerRecord p = player();
        p.setCoins(c.coins);  // on the first day nothing is granted, so the wall stays as set
        p.setWalls(c.level);
        openShop();
        const auto wall = GameApp::byId("but_walls");
        EXPECT_EQ(clickState("but_walls"), c.clickable);
        EXPECT_EQ(wall->get<brenvale::components::Animation>()->animatorState->label, c.look);
        EXPECT_EQ(childAlpha("but_walls", "coin"), c.priceAlpha);
        EXPECT_EQ(childAlpha("but_walls", "coins"), c.priceAlpha);
        EXPECT_EQ(childAlpha("but_walls", "ico"), 1);
        EXPECT_EQ(priceText("but_walls"), c.price);
        EXPECT_EQ(wall->get<brenvale::components::SpriteRenderer>()->alpha, c.alpha);
        // The wall's picture is the frame of its level, held still.
        const auto icon = child("but_walls", "ico")->get<brenvale::components::Animation>();
        EXPECT_EQ(icon->animatorState->frame, c.level);
        EXPECT_TRUE(icon->bPaused);

        press("but_walls");
        // The press is made in the three switched-off cases too, where the level must stay. The
        // std::string makes the comparison one of text, since two character pointers would compare
        // by address.
        EXPECT_EQ(player().walls(), c.level + (std::string(c.clickable) == Clickable::kOut ? 1 : 0));
    }
}

TEST_F(ShopButtonTest, ALockedPlotKeepsItsAlphaAndLockedGunsAndPartnersShowThePadlock) {
    PlayerRecord p = player();
    p.setCurDay(4);
    // Plenty of money, so a button that is off here is off because of its lock and not its price.
    p.setCoins(999);
    openShop();
    EXPECT_EQ(clickState("but_gardens0"), Clickable::kOff);
    EXPECT_EQ(GameApp::byId("but_gardens0")->get<brenvale::components::SpriteRenderer>()->alpha, 1);
    // A plot's picture is chosen by frame number, 0 when locked, whereas guns and partners switch
    // to a label.
    EXPECT_EQ(child("but_gardens0", "ico")->get<brenvale::components::Animation>()->animatorState->frame, 0);
    for (const char* id : {"but_guns2", "but_partner1"}) {
        EXPECT_EQ(GameApp::byId(id)->get<brenvale::components::SpriteRenderer>()->alpha, 0.5) << id;
        EXPECT_EQ(child(id, "ico")->get<brenvale::components::Animation>()->animatorState->label, "locked")
            << id;
    }
    EXPECT_EQ(child("but_guns0", "ico")->get<brenvale::components::Animation>()->animatorState->label,
              "pistol");
}

TEST_F(ShopButtonTest, ThePipsFollowTheLevelUpToTheTopWhereTheButtonSellsNoMore) {
    PlayerRecord p = player();
    p.setCurDay(4);
    p.setCoins(30 + 40 + 5);  // the pistol's last two upgrades, and five coins over
    p.setGun(0, 4);
    openShop();
    const auto pips = [] {
        // The bar counts upgrades bought, one less than the level: level 4 shows 3 pips and level
        // 6 shows 5.
        return child("but_guns0", "upgrade")->get<game::components::gui::IconBar>()->curValue;
    };
    EXPECT_EQ(pips(), 3);
    // Checked while 75 coins are in hand, so that the same button being off at the end can be put
    // down to the money spent. The 5 coins left are below the cheapest plot price, 10.
    EXPECT_EQ(clickState("but_gardens2"), Clickable::kOut);
    press("but_guns0");
    EXPECT_EQ(pips(), 4);
    EXPECT_EQ(priceText("but_guns0"), "40");
    press("but_guns0");
    EXPECT_EQ(pips(), 5);
    EXPECT_EQ(player().gun(0), 6);
    EXPECT_EQ(player().coins(), 5);
    EXPECT_EQ(priceText("but_guns0"), "");
    EXPECT_EQ(clickState("but_guns0"), Clickable::kOff);
    EXPECT_EQ(GameApp::byId("but_guns0")->get<brenvale::components::Animation>()->animatorState->label,
              "block");
    // Every other button that now costs more than what is left switched off at once.
    EXPECT_EQ(clickState("but_gardens2"), Clickable::kOff);
    press("but_guns0");
    EXPECT_EQ(player().gun(0), 6);
    EXPECT_EQ(player().coins(), 5);
}

}  // namespace
