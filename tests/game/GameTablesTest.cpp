// The game's tables and start record as the embedded configuration gives them.
#include "game/GameTables.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "brenvale/utils/GameConfig.h"
#include "game/PlayerRecord.h"
#include "platform/host/EmbeddedFiles.h"
#include "support/TempFolder.h"

namespace {

using brenvale::utils::GameConfig;
using game::GameTables;
using platform::reflect::Record;

// Each test gets a GameConfig built from the embedded files, with its saves in a temporary folder,
// and the GameTables parsed from that configuration. The tests compare the raw records with the
// parsed tables, so both come from the same load.
class GameTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::host::EmbeddedFiles::install(embeddedGameFiles());
        // The callback dereferences config, which is still null while the constructor runs.
        // Parsing therefore has to happen later, during init, which is why building and
        // initialising are two steps.
        config = std::make_unique<GameConfig>(
            800, 500, [this] { tables = GameTables::parse(*config->gameConfig); }, dir.path() / "saves.db");
        config->init({});
    }

    // A record of a "<name>_stats" table, as scripts that read the configuration find it.
    const Record& stats(const std::string& table, const std::string& row) const {
        return config->gameConfig->get(table + "_stats").record().get(row).record();
    }

    // Declared before config so that it is destroyed after it: members go in reverse order, and
    // config was given a path inside this folder.
    support::TempFolder dir;
    std::unique_ptr<GameConfig> config;
    GameTables tables;
};

// Positions count from zero, so "bfg" with __number 4 is the fifth gun. __numberToName is the way
// back, from position to row name.
TEST_F(GameTablesTest, EachTableIsStoredAsRecordsWithTheirPositions) {
    EXPECT_EQ(stats("guns", "bfg").get("__number").asInt(), 4);
    EXPECT_EQ(stats("partners", "wifu").get("__number").asInt(), 3);
    EXPECT_EQ(config->gameConfig->get("gardens_stats").record().get("__numberToName").list().at(4).text(),
              "berry");
    // A number written with a point is a real, whatever its value.
    EXPECT_TRUE(stats("shotgun", "up0").get("damage").isNumber());
    EXPECT_EQ(stats("shotgun", "up0").get("damage").asNumber(), 2);
}

// One item level with the row name it maps to and one value from each of three tables, so a single
// pass checks that they agree on the level.
struct LevelCase {
    int32_t level;
    const char* row;
    int32_t pistolClip;  // -1: no row
    double wallHealth;
    int32_t bfgAmmo;
};

// Level 0 is an item not owned, level 1 reads "vanilla", and from level 2 on the row is "up"
// followed by the level minus two. Level 4, for example, reads "up2" with a pistol clip of 7.
// Levels 0 and 7 lie just outside the range and have neither a name nor a row.
TEST_F(GameTablesTest, AnOwnedItemReadsTheRowOfItsLevel) {
    const LevelCase cases[] = {
        {0, "", -1, 0, 0},      {1, "vanilla", 5, 10, 10}, {2, "up0", 5, 100, 12},  {3, "up1", 5, 200, 15},
        {4, "up2", 7, 300, 12}, {5, "up3", 9, 450, 15},    {6, "up4", 12, 600, 20}, {7, "", -1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        EXPECT_EQ(game::upgradeRowName(c.level), c.row);
        const auto* pistol = tables.pistol.at(c.level);
        const auto* wall = tables.walls.at(c.level);
        const auto* bfg = tables.bfg.at(c.level);
        // The condition below is false only if all three pointers are null. The case ends here
        // because the later checks dereference them.
        if (c.pistolClip < 0) {
            EXPECT_FALSE(pistol || wall || bfg);
            continue;
        }
        ASSERT_TRUE(pistol && wall && bfg);
        EXPECT_EQ(pistol->clip_size, c.pistolClip);
        EXPECT_EQ(wall->health, c.wallHealth);
        EXPECT_EQ(bfg->ammo, c.bfgAmmo);  // up2 has less than up1, as the data says
    }
    EXPECT_EQ(tables.pistol.at(6)->crit, 0.2);
    EXPECT_EQ(tables.shotgun.at(2)->damage, 2);
    EXPECT_EQ(tables.wifu.at(2)->grenades, 2);
    EXPECT_EQ(tables.medved.at(6)->area, 375);
}

TEST_F(GameTablesTest, PricesAndVegetablesFollowTheirTablesOrder) {
    // An ASSERT, because indexing guns[4] in a shorter vector would be undefined behaviour.
    ASSERT_EQ(tables.guns.size(), 5u);
    EXPECT_EQ(tables.guns[4].id, "bfg");
    EXPECT_EQ(tables.guns[4].up[4], 230);
    ASSERT_EQ(tables.partners.size(), 4u);
    EXPECT_EQ(tables.partners[0].id, "sonic");
    EXPECT_EQ(tables.partners[3].up[0], 70);
    EXPECT_EQ(tables.walls.at(6)->cost, 75);
    EXPECT_EQ(tables.vegetable(1), nullptr);  // open and empty
    ASSERT_TRUE(tables.vegetable(2));
    EXPECT_EQ(tables.vegetable(2)->id, "carrot");
    EXPECT_EQ(tables.vegetable(6)->profit, 150);
    EXPECT_EQ(tables.vegetable(7), nullptr);
    EXPECT_EQ(tables.field.fieldTop, 170);
    EXPECT_EQ(tables.field.wallX, 240);
}

// The 22 rows cover days 0 to 21, so day 22 is the first without one and gives null.
TEST_F(GameTablesTest, EveryDayHasItsUnlockRow) {
    struct Case {
        int32_t day;
        const char* start;
        const char* end;
    };
    const Case cases[] = {{0, "goblin", "x2"}, {1, "", "uzi"},  {5, "sonic", "sonic"},
                          {14, "", ""},        {17, "", "bfg"}, {21, "boss", ""}};
    ASSERT_EQ(tables.unlocks.size(), 22u);
    for (const auto& c : cases) {
        SCOPED_TRACE("day " + std::to_string(c.day));
        ASSERT_TRUE(tables.unlock(c.day));
        EXPECT_EQ(tables.unlock(c.day)->start, c.start);
        EXPECT_EQ(tables.unlock(c.day)->end, c.end);
    }
    EXPECT_EQ(tables.unlock(22), nullptr);
    // The backslashes are doubled: the stored text holds a backslash and the letter n as two
    // characters, not line breaks.
    EXPECT_EQ(tables.unlockDescriptions.at("devil"),
              "IMP\\n\\nAlmost harmless\\nIf not for the\\nteleportation\\n");
}

TEST_F(GameTablesTest, AFreshPlayerOwnsThePistolAndOnePlotOfCarrots) {
    const game::PlayerRecord player(config->playerStats());
    EXPECT_EQ(player.curDay(), 0);
    EXPECT_EQ(player.coins(), 0);
    EXPECT_EQ(player.walls(), 0);
    for (size_t gun = 0; gun < game::PlayerRecord::kGuns; ++gun) EXPECT_EQ(player.gun(gun), gun == 0 ? 1 : 0);
    for (size_t plot = 0; plot < game::PlayerRecord::kPlots; ++plot)
        EXPECT_EQ(player.garden(plot), plot == 2 ? 2 : 0);
    for (size_t partner = 0; partner < game::PlayerRecord::kPartners; ++partner)
        EXPECT_EQ(player.partner(partner), 0);
    // The number stored for a plot is the one vegetable() takes: plot 2 holds 2, which is the
    // carrot.
    EXPECT_EQ(tables.vegetable(player.garden(2))->id, "carrot");
}

// The setters write through to the record that config hands out, so the checks read it back from
// there and not from the player.
TEST_F(GameTablesTest, APlayerRecordWritesTheSavedRecordAndReadsBeyondItsListsAsLocked) {
    game::PlayerRecord player(config->playerStats());
    player.setCoins(25);
    player.setGun(4, 3);
    EXPECT_EQ(config->playerStats().get("coins").asInt(), 25);
    EXPECT_EQ(config->playerStats().get("guns").list().at(4).asInt(), 3);
    // Reading past the end of the list gives 0, the same as a partner not owned, and needs no
    // bounds check by the caller.
    EXPECT_EQ(player.partner(9), 0);
    player.setPartner(5, 1);
    // Writing past the end grows the list just far enough: index 5 makes it 6 long.
    EXPECT_EQ(config->playerStats().get("partners").list().size(), 6u);
    EXPECT_EQ(player.partner(5), 1);
}

// Both damaged configurations are made from clones, one without a table and one with a table cut
// short. The error text has to name what is missing.
TEST_F(GameTablesTest, AMissingTableOrRowIsNamed) {
    Record missingTable = *platform::reflect::cloneRecord(*config->gameConfig);
    missingTable.erase("uzi_data_key");
    Record missingRow = *platform::reflect::cloneRecord(*config->gameConfig);
    // Only the "vanilla" row is left, so "up0" is the first upgrade row that cannot be found.
    missingRow.set("walls_data", platform::reflect::Value::newList({"vanilla", 10, 10}));
    // The first element spells out std::pair because the list's element type is deduced from it;
    // the second, in bare braces, converts to that type.
    for (auto [record, named] : {std::pair{&missingTable, "table \"uzi\""}, {&missingRow, "row \"up0\""}}) {
        try {
            GameTables::parse(*record);
            // Reached only if parse returns normally. It records a failure without leaving the
            // loop, so the other record is still tried.
            ADD_FAILURE() << "no error naming " << named;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(named), std::string::npos) << e.what();
        }
    }
}

}  // namespace
