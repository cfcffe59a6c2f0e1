/*
 * Checks how GameConfig keeps progress across restarts. Level and player records go to the store
 * "ts" together with the game version, and achievements go to "a3126"; on init they are read back,
 * merged with the start records from the configuration, or thrown away if the version differs.
 * Most tests build a config on a temporary file, change its records, save, and then either start a
 * second config on the same file or read the file directly. Others write a prepared store first
 * and look at what a start makes of it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "brenvale/utils/GameConfig.h"
#include "platform/store/LocalStore.h"
#include "support/TempFolder.h"
#include "support/ValueMatchers.h"

using brenvale::utils::GameConfig;
using platform::reflect::List;
using platform::reflect::Record;
using platform::reflect::RecordPtr;
using platform::reflect::Value;
using platform::store::LocalStore;

namespace {

// The smallest configuration that yields every saved record. The version is spliced in between two
// raw strings so a test can imitate an update. The nine fields of playerStats are the template
// that stored player records are merged with, and an attribute such as achievement_buyer gives an
// achievement named "buyer".
std::string configDocument(const std::string& version = "0.01") {
    return R"(<game_config>
  <global gameVersion=")" +
           version + R"(" resetSaves="false"/>
  <levels_stats levelsStats="[]" numLevels="1"/>
  <level_stats levelStats="{rating:-1, num:0, score:0}"/>
  <player_stats playerStats="{intro:0, outro:0, score:0, curDay:0, coins:0, gardens:[0,0,2,0,0], guns:[1,0,0,0,0], walls:0, partners:[0,0,0,0]}"/>
  <ach0 achievement_buyer="{title:'', desc:'Upgrade something!', silent:false, maxValue:1, curValue:0, bolts:250}"/>
  <ach1 achievement_saver="{title:'', desc:'Save up', silent:true, maxValue:3, curValue:0, bolts:10}"/>
</game_config>)";
}

// One temporary save file with helpers to start a game on it and to look behind the game's back.
// dir has to stay declared before file, because members are initialised in declaration order and
// file is built from dir's path.
struct Saves {
    support::TempFolder dir;
    std::filesystem::path file = dir.path() / "saves.db";

    // Each call makes a new GameConfig on the same file, so calling it twice acts as a restart of
    // the game. The empty materials text and empty completion handler are enough here, as these
    // tests look at neither.
    std::unique_ptr<GameConfig> start(const std::string& version = "0.01") const {
        auto config = std::make_unique<GameConfig>(800, 500, nullptr, file);
        config->init(configDocument(version), "", {});
        return config;
    }
    // Reads through a LocalStore of its own, so a test sees what reached the file and not what the
    // config holds in memory. A failed read records a test failure and returns an empty record, so
    // the caller gets a usable pointer and not null.
    RecordPtr stored(const std::string& store) const {
        LocalStore local(file);
        auto content = local.read(store);
        EXPECT_TRUE(content.has_value()) << local.lastError();
        return content ? content->entries : std::make_shared<Record>();
    }
    void store(const std::string& store, const Record& entries) const {
        LocalStore local(file);
        ASSERT_TRUE(local.write(store, entries)) << local.lastError();
    }
};

// The rating is a Value and not an int so that a test can store an ill-typed one, such as the text
// "high".
RecordPtr levelRecord(int num, Value rating) {
    auto level = std::make_shared<Record>();
    level->set("rating", std::move(rating));
    level->set("num", Value(num));
    level->set("score", Value(0));
    return level;
}

// Holds the same nine fields as the template in configDocument. The default gardens are all ones,
// which differ from the initial [0,0,2,0,0], so a test can tell a stored list from one that fell
// back to the template.
RecordPtr playerRecord(Value coins, List gardens = {Value(1), Value(1), Value(1), Value(1), Value(1)}) {
    auto player = std::make_shared<Record>();
    for (const char* field : {"intro", "outro", "score", "curDay", "walls"}) player->set(field, Value(0));
    player->set("coins", std::move(coins));
    player->set("gardens", Value::newList(std::move(gardens)));
    player->set("guns", Value::newList({Value(1), Value(0), Value(0), Value(0), Value(0)}));
    player->set("partners", Value::newList({Value(0), Value(0), Value(0), Value(0)}));
    return player;
}

int rating(GameConfig& config, size_t level) {
    return config.levelsStats()[level].record().get("rating").asInt();
}

// A start without a save file has to write complete start records at once, without any explicit
// save call.
TEST(GameConfigSaves, AFirstStartWritesTheInitialRecords) {
    Saves saves;
    const auto config = saves.start();
    EXPECT_TRUE(config->savesPersistent()) << config->saveError();

    const RecordPtr ts = saves.stored("ts");
    std::vector<std::string> keys;
    for (const auto& [key, value] : *ts) keys.push_back(key);
    // A vector comparison, so the order in which the keys were written is checked along with their
    // names.
    EXPECT_EQ(keys, (std::vector<std::string>{"l$", "pstats", "gameversion"}));
    const List& levels = ts->get("l$").list();
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_THAT(levels[1], support::DeepEquals(Value(levelRecord(1, Value(-1)))));
    const Record& player = ts->get("pstats").record();
    EXPECT_EQ(player.size(), 9u);
    EXPECT_THAT(player.get("coins"), support::DeepEquals(Value(0)));
    EXPECT_THAT(player.get("gardens"),
                support::DeepEquals(Value::newList({Value(0), Value(0), Value(2), Value(0), Value(0)})));
    // The version reads back bit for bit, so the next start keeps the saves.
    ASSERT_TRUE(ts->get("gameversion").isNumber());
    // An exact comparison of doubles on purpose: the start compares the stored version with the
    // configured one, so a value that came back slightly changed would count as another version
    // and cost the player the saves.
    EXPECT_EQ(ts->get("gameversion").asNumber(), 0.01);

    const RecordPtr a3126 = saves.stored("a3126");
    const List& achievements = a3126->get("m$").list();
    ASSERT_EQ(achievements.size(), 2u);
    EXPECT_EQ(achievements[0].record().get("name").toText(), "buyer");
    EXPECT_THAT(achievements[0].record().get("curValue"), support::DeepEquals(Value(0)));
}

TEST(GameConfigSaves, ProgressSurvivesARestartOfTheSameVersion) {
    Saves saves;
    {
        // The inner scope destroys this config before the next one opens the same file, so what
        // the second sees must have come from disk.
        const auto config = saves.start();
        config->levelsStats()[1].record().set("rating", Value(3));
        config->playerStats().set("coins", Value(42));
        config->playerStats().get("gardens").list()[4] = Value(7);
        // The changes above live in memory until this call. Achievements have a store and a save
        // call of their own, so both saves are needed for everything to survive.
        config->saveGameStats();
        // "buyer" has a maxValue of 1, so a single step takes it. "saver" is left untouched to
        // show that restoring one does not mark the other.
        config->getAchievement("buyer");
        config->saveAchievements();
    }
    const auto config = saves.start();
    EXPECT_EQ(rating(*config, 1), 3);
    EXPECT_THAT(config->playerStats().get("coins"), support::DeepEquals(Value(42)));
    EXPECT_THAT(config->playerStats().get("gardens").list()[4], support::DeepEquals(Value(7)));
    EXPECT_TRUE(config->checkAchievement("buyer"));
    EXPECT_FALSE(config->checkAchievement("saver"));
}

// The version sits in "ts" alone, yet a mismatch must clear the achievements in the other store as
// well. With 0.01 stored and 0.02 configured, the start records are used and written back under
// the new version, and the saves still count as persistent.
TEST(GameConfigSaves, SavesOfAnotherVersionAreDiscarded) {
    Saves saves;
    {
        const auto config = saves.start("0.01");
        config->playerStats().set("coins", Value(42));
        config->saveGameStats();
        config->takeAchievement("buyer");
        config->saveAchievements();
    }
    const auto config = saves.start("0.02");
    EXPECT_THAT(config->playerStats().get("coins"), support::DeepEquals(Value(0)));
    EXPECT_FALSE(config->checkAchievement("buyer"));
    EXPECT_EQ(saves.stored("ts")->get("gameversion").asNumber(), 0.02);
    EXPECT_THAT(saves.stored("ts")->get("pstats").record().get("coins"), support::DeepEquals(Value(0)));
    EXPECT_TRUE(config->savesPersistent());
}

TEST(GameConfigSaves, ResetsGoBackToTheInitialRecords) {
    Saves saves;
    const auto config = saves.start();
    config->playerStats().set("coins", Value(42));
    config->levelsStats()[0].record().set("rating", Value(2));
    config->saveGameStats();
    config->getAchievement("saver", 2);
    config->saveAchievements();

    // The reference is taken before the reset and its address compared afterwards: a reset refills
    // the player record in place, so code that holds on to it goes on seeing the current values.
    const Record& player = config->playerStats();
    config->resetGameStatsSaves();
    config->resetAchievementSaves();
    EXPECT_THAT(config->playerStats().get("coins"), support::DeepEquals(Value(0)));
    EXPECT_EQ(&player, &config->playerStats());
    EXPECT_EQ(rating(*config, 0), -1);
    EXPECT_EQ(config->getAchievementPercentage("saver"), 0);
    // The reset must reach the file too, or the next start would bring the old coins back.
    EXPECT_THAT(saves.stored("ts")->get("pstats").record().get("coins"), support::DeepEquals(Value(0)));
    EXPECT_THAT(saves.stored("a3126")->get("m$").list()[1].record().get("curValue"),
                support::DeepEquals(Value(0)));
}

// The save path lies in a folder that does not exist, so the store cannot be opened. The config
// must still finish init, signal once and give usable start records, and report the trouble
// through savesPersistent and saveError.
TEST(GameConfigSaves, ARefusedStoreEndsAtOnceAndKeepsWorkingInMemory) {
    support::TempFolder dir;
    GameConfig config(800, 500, nullptr, dir.path() / "missing" / "saves.db");
    int inited = 0;
    // Added before init, since init is what fires the signal.
    config.configInitedSignal.add(&inited, [&] { ++inited; });
    config.init(configDocument(), "", {});
    EXPECT_EQ(inited, 1);
    EXPECT_FALSE(config.savesPersistent());
    EXPECT_FALSE(config.saveError().empty());
    EXPECT_EQ(rating(config, 1), -1);
    EXPECT_THAT(config.playerStats().get("coins"), support::DeepEquals(Value(0)));

    // The session's saves read back from memory: loading does not wipe the progress.
    config.playerStats().set("coins", Value(5));
    config.saveGameStats();
    config.loadGameStats();
    EXPECT_THAT(config.playerStats().get("coins"), support::DeepEquals(Value(5)));
    // The missing folder must not be created as a side effect of trying to save.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing"));
}

TEST(GameConfigSaves, AVersionThatNeverReadsBackEqualStopsAfterOneReset) {
    Saves saves;
    // "0.0x" holds a point, so it reads as a Number: NaN, which equals nothing.
    const auto config = saves.start("0.0x");
    ASSERT_TRUE(std::isnan(config->gameConfig->get("gameVersion").asNumber()));
    // Writing the start records cannot make the versions match here, so repeating the reset would
    // go on without end. After one reset the config gives up on persistence, names the version in
    // its error and carries on with the start records.
    EXPECT_FALSE(config->savesPersistent());
    EXPECT_NE(config->saveError().find("version"), std::string::npos);
    EXPECT_EQ(rating(*config, 0), -1);
    EXPECT_THAT(config->playerStats().get("coins"), support::DeepEquals(Value(0)));
    // A later load meets the same mismatch and must end too, with both level records still there.
    config->loadGameStats();
    EXPECT_EQ(config->levelsStats().size(), 2u);
}

// Each row damages one part of a good store and states what must remain. The merge works field by
// field and, inside lists, entry by entry, so one bad value costs that value and not the whole
// save.
TEST(GameConfigSaves, StoredRecordsKeepWhatFitsAndTakeTheRestFromTheStartRecords) {
    using Entries = std::function<void(Record&)>;
    struct Case {
        const char* name;
        Entries entries;
        int level0, level1, coins;
        List gardens;
    };
    const List fiveOnes{Value(1), Value(1), Value(1), Value(1), Value(1)};
    const List initialGardens{Value(0), Value(0), Value(2), Value(0), Value(0)};
    // The sound store that the rows start from. Its ratings 4 and 5, coins 42 and gardens of ones
    // all differ from the start values -1, 0 and [0,0,2,0,0], so each result shows which side a
    // value came from.
    const auto good = [](Record& ts) {
        ts.set("l$", Value::newList({Value(levelRecord(0, Value(4))), Value(levelRecord(1, Value(5)))}));
        ts.set("pstats", playerRecord(Value(42)));
    };
    const Case cases[] = {
        {"well formed", good, 4, 5, 42, fiveOnes},
        {"short l$",
         [&](Record& ts) {
             // The missing second level falls back to its start record, so level 1 reads -1 while
             // level 0 keeps the stored 4.
             good(ts);
             ts.set("l$", Value::newList({Value(levelRecord(0, Value(4)))}));
         },
         4, -1, 42, fiveOnes},
        {"l$ not a list",
         [&](Record& ts) {
             good(ts);
             ts.set("l$", Value(3));
         },
         -1, -1, 42, fiveOnes},
        {"text rating",
         [&](Record& ts) {
             good(ts);
             ts.get("l$").list()[0] = levelRecord(0, Value("high"));
         },
         -1, 5, 42, fiveOnes},
        {"level without score",
         [&](Record& ts) {
             // A missing field alone is filled from the start record; the level's rating of 5
             // stays.
             good(ts);
             ts.get("l$").list()[1].record().erase("score");
         },
         4, 5, 42, fiveOnes},
        {"level not a record",
         [&](Record& ts) {
             good(ts);
             ts.get("l$").list()[1] = Value("five");
         },
         4, -1, 42, fiveOnes},
        {"pstats missing",
         [&](Record& ts) {
             good(ts);
             ts.erase("pstats");
         },
         4, 5, 0, initialGardens},
        {"gardens of 3",
         [&](Record& ts) {
             // Three stored entries meet a template of five: the first three are kept and the last
             // two come from [0,0,2,0,0], which gives [1,1,1,0,0].
             good(ts);
             ts.set("pstats", playerRecord(Value(42), {Value(1), Value(1), Value(1)}));
         },
         4,
         5,
         42,
         {Value(1), Value(1), Value(1), Value(0), Value(0)}},
        {"gardens of 6, one of them text",
         [&](Record& ts) {
             // The template's length wins, so the sixth entry is dropped. The text in second place
             // does not fit a number and is replaced by the template's 0, giving [1,0,1,1,1].
             good(ts);
             ts.set("pstats",
                    playerRecord(Value(42), {Value(1), Value("x"), Value(1), Value(1), Value(1), Value(1)}));
         },
         4,
         5,
         42,
         {Value(1), Value(0), Value(1), Value(1), Value(1)}},
        {"gardens not a list",
         [&](Record& ts) {
             good(ts);
             ts.get("pstats").record().set("gardens", Value(3));
         },
         4, 5, 42, initialGardens},
        {"text coins",
         [&](Record& ts) {
             good(ts);
             ts.set("pstats", playerRecord(Value("lots")));
         },
         4, 5, 0, fiveOnes},
        {"pstats a list",
         [&](Record& ts) {
             // A list where a record is expected is refused whole, so coins and gardens both
             // return to the start values while the levels stay.
             good(ts);
             ts.set("pstats", Value::newList());
         },
         4, 5, 0, initialGardens},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each row, so no row can read what another one stored.
        Saves saves;
        Record ts;
        c.entries(ts);
        // Must equal the version of the configuration started below. Otherwise the store would be
        // discarded before any merging, and the rows would see nothing but start values.
        ts.set("gameversion", Value(0.01));
        saves.store("ts", ts);
        const auto config = saves.start();
        EXPECT_EQ(rating(*config, 0), c.level0);
        EXPECT_EQ(rating(*config, 1), c.level1);
        // The level's number must hold in every row, including those where the stored level was
        // missing or was no record at all.
        EXPECT_EQ(config->levelsStats()[1].record().get("num").asInt(), 1);
        EXPECT_THAT(config->levelsStats()[1].record().get("score"), support::DeepEquals(Value(0)));
        EXPECT_THAT(config->playerStats().get("coins"), support::DeepEquals(Value(c.coins)));
        EXPECT_THAT(config->playerStats().get("gardens"), support::DeepEquals(Value::newList(c.gardens)))
            << config->playerStats().get("gardens").toText();
        EXPECT_EQ(config->playerStats().get("partners").list().size(), 4u);
    }
}

TEST(GameConfigSaves, ARecordSavedBeforeTheTemplateGainedAFieldKeepsItsProgress) {
    Saves saves;
    // Saved by a version whose player record had no walls yet.
    RecordPtr player = playerRecord(Value(42));
    // Erasing the field gives the record the older shape. The other values changed here differ
    // from the start values, so a fallback of the whole record to the template would show up
    // below.
    player->erase("walls");
    player->set("curDay", Value(6));
    player->get("guns").list()[2] = Value(1);
    Record ts;
    ts.set("l$", Value::newList({Value(levelRecord(0, Value(4))), Value(levelRecord(1, Value(5)))}));
    ts.set("pstats", player);
    ts.set("gameversion", Value(0.01));
    saves.store("ts", ts);

    const auto config = saves.start();
    const Record& loaded = config->playerStats();
    EXPECT_THAT(loaded.get("coins"), support::DeepEquals(Value(42)));
    EXPECT_THAT(loaded.get("curDay"), support::DeepEquals(Value(6)));
    EXPECT_THAT(loaded.get("guns"),
                support::DeepEquals(Value::newList({Value(1), Value(0), Value(1), Value(0), Value(0)})));
    EXPECT_THAT(loaded.get("gardens"),
                support::DeepEquals(Value::newList({Value(1), Value(1), Value(1), Value(1), Value(1)})));
    // The added field takes its start value while everything around it keeps the stored progress.
    EXPECT_THAT(loaded.get("walls"), support::DeepEquals(Value(0)));
    EXPECT_EQ(rating(*config, 1), 5);
}

// Saving the player alone must not let unsaved level changes slip into the file. The levels are
// therefore put back to their stored state: rating 2 was saved, 5 was not, so 2 is what both
// memory and file hold afterwards.
TEST(GameConfigSaves, SavingThePlayerOnlyRestoresTheStoredLevelRecords) {
    Saves saves;
    const auto config = saves.start();
    config->levelsStats()[1].record().set("rating", Value(2));
    config->saveGameStats();

    // Kept across the save so the check below can tell a record changed in place from one that was
    // swapped for a new object.
    Record& level1 = config->levelsStats()[1].record();
    level1.set("rating", Value(5));
    config->playerStats().set("curDay", Value(3));
    config->savePlayerStatsOnly();
    EXPECT_EQ(rating(*config, 1), 2);
    EXPECT_THAT(level1.get("rating"), support::DeepEquals(Value(2)));  // changed in place
    const RecordPtr ts = saves.stored("ts");
    EXPECT_THAT(ts->get("l$").list()[1].record().get("rating"), support::DeepEquals(Value(2)));
    EXPECT_THAT(ts->get("pstats").record().get("curDay"), support::DeepEquals(Value(3)));
}

TEST(GameConfigAchievements, ProgressSignalsUpdateThenTakenOnce) {
    Saves saves;
    const auto config = saves.start();
    std::vector<std::string> events;
    config->achievementUpdateSignal.add(&events,
                                        [&](std::string name) { events.push_back("update:" + name); });
    config->achievementTakenSignal.add(&events, [&](std::string name) { events.push_back("taken:" + name); });
    // The first call moves curValue from 0 to its maximum of 1, which signals an update and then
    // the taking. The repeat finds the achievement already taken and the unknown name matches
    // nothing, so neither signals.
    config->getAchievement("buyer");
    config->getAchievement("buyer");
    config->getAchievement("nobody");
    EXPECT_EQ(events, (std::vector<std::string>{"update:buyer", "taken:buyer"}));
    EXPECT_TRUE(config->checkAchievement("buyer"));
    EXPECT_EQ(config->getAchievementPercentage("buyer"), 100);

    // A silent achievement reports progress but is never announced; overshoot is capped.
    events.clear();
    config->getAchievement("saver", 2);
    EXPECT_NEAR(config->getAchievementPercentage("saver"), 200.0 / 3, 1e-9);
    EXPECT_EQ(config->retrieveNonTakenAchievements(), std::vector<std::string>{"saver"});
    // The progress stands at 2 of 3; adding 5 would make 7, but it stops at 3. The step still
    // counts as an update, while the taking of a silent achievement goes unannounced.
    config->getAchievement("saver", 5);
    EXPECT_EQ(events, (std::vector<std::string>{"update:saver", "update:saver"}));
    EXPECT_THAT(config->mAchievements[1]->get("curValue"), support::DeepEquals(Value(3)));

    config->ungetAchievement("buyer");
    EXPECT_FALSE(config->checkAchievement("buyer"));
    EXPECT_FALSE(config->achievementExists("nobody"));
    EXPECT_FALSE(config->checkAchievement("nobody"));
    EXPECT_EQ(config->getAchievementPercentage("nobody"), 0);

    // A maximum of zero cannot be used as a divisor, so the percentage is defined as 100 in this
    // case.
    config->mAchievements[0]->set("maxValue", Value(0));
    EXPECT_EQ(config->getAchievementPercentage("buyer"), 100);
}

TEST(GameConfigAchievements, StoredRecordsAreMatchedByName) {
    Saves saves;
    // Builds a stored achievement with the full set of fields. "desc" is set to a text the
    // configuration does not contain, so a test can see whether the stored or the configured field
    // was used.
    auto record = [](const char* name, Value curValue, int maxValue) {
        auto a = std::make_shared<Record>();
        a->set("title", Value(""));
        a->set("desc", Value("stored"));
        a->set("silent", Value(false));
        a->set("maxValue", Value(maxValue));
        a->set("curValue", std::move(curValue));
        a->set("bolts", Value(1));
        a->set("name", Value(name));
        return Value(a);
    };
    {
        // Without this start the file would have no matching version, and the next start would
        // discard the achievements written below along with the rest.
        const auto first = saves.start();  // writes "ts" at this version
    }
    Record a3126;
    // Another order than the configuration's, a record saved before its achievement had bolts, an
    // unknown name, an ill-typed field and an entry that is no record.
    const Value saver = record("saver", Value(2), 3);
    saver.record().erase("bolts");
    a3126.set("m$", Value::newList(
                        {saver, record("ghost", Value(9), 9), record("buyer", Value("one"), 1), Value(4)}));
    // Replaces the achievements the first start wrote, leaving "ts" and its version as they are.
    saves.store("a3126", a3126);

    const auto config = saves.start();
    ASSERT_EQ(config->mAchievements.size(), 2u);
    // The order and the number of achievements come from the configuration: "buyer" is first
    // although "saver" was stored first, and the unknown "ghost" is dropped.
    EXPECT_EQ(config->mAchievements[0]->get("name").toText(), "buyer");
    // The stored curValue was the text "one", which does not fit a number, so the configured 0
    // takes its place.
    EXPECT_THAT(config->mAchievements[0]->get("curValue"), support::DeepEquals(Value(0)));
    EXPECT_EQ(config->mAchievements[1]->get("name").toText(), "saver");
    EXPECT_THAT(config->mAchievements[1]->get("curValue"), support::DeepEquals(Value(2)));
    // A stored field of the right type wins even for texts, whereas bolts, which was erased from
    // the record, comes from the configuration.
    EXPECT_EQ(config->mAchievements[1]->get("desc").toText(), "stored");
    EXPECT_THAT(config->mAchievements[1]->get("bolts"), support::DeepEquals(Value(10)));
    EXPECT_FALSE(config->achievementExists("ghost"));
}

TEST(GameConfigAchievements, SavingOneLeavesTheOthersAsStored) {
    Saves saves;
    const auto config = saves.start();
    config->getAchievement("saver");
    config->saveAchievements();
    config->getAchievement("saver");
    config->takeAchievement("buyer");
    // Writes the named achievement into the stored list and leaves the rest of that list alone.
    // "saver" was saved at 1 and then advanced in memory, so the file must still say 1 while
    // "buyer" gets its new value.
    config->saveSomeAchievement("buyer");

    const RecordPtr a3126 = saves.stored("a3126");
    const List& stored = a3126->get("m$").list();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_THAT(stored[0].record().get("curValue"), support::DeepEquals(Value(1)));
    EXPECT_THAT(stored[1].record().get("curValue"), support::DeepEquals(Value(1)));

    // Clears the progress of what has not been reached yet; "buyer" is complete and stays taken.
    config->resetNonTakenAchievements();
    EXPECT_THAT(config->mAchievements[1]->get("curValue"), support::DeepEquals(Value(0)));
    EXPECT_TRUE(config->checkAchievement("buyer"));
}

}  // namespace
