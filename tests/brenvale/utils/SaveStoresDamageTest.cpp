// A save file that cannot be read is the player's progress all the same: it is moved aside, never
// written over, and the player is told once where it went.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "brenvale/utils/GameConfig.h"
#include "platform/store/Database.h"
#include "platform/store/LocalStore.h"
#include "platform/store/Statement.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using brenvale::utils::GameConfig;
using platform::store::Database;
using platform::store::LocalStore;
using platform::store::Statement;

// The gameVersion of 0.01 is the value the first test expects to find in the fresh save.
constexpr const char* kConfig = R"(<game_config>
  <global gameVersion="0.01" resetSaves="false"/>
  <levels_stats levelsStats="[]" numLevels="1"/>
  <level_stats levelStats="{rating:-1, num:0, score:0}"/>
  <player_stats playerStats="{intro:0, outro:0, score:0, curDay:0, coins:0, gardens:[0,0,2,0,0], guns:[1,0,0,0,0], walls:0, partners:[0,0,0,0]}"/>
</game_config>)";

// Binary mode prevents newline translation, so two results are equal exactly when the files' bytes
// are.
std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Runs one game start against the given save file. A caller that ignores the result destroys the
// config at the end of that statement, before it goes on to alter the file.
std::unique_ptr<GameConfig> start(const fs::path& file) {
    auto config = std::make_unique<GameConfig>(800, 500, nullptr, file);
    config->init(kConfig, "", {});
    return config;
}

// Each case makes a good save, spoils it in its own way and starts again. The damaged bytes must
// survive unchanged under another name while the usual path gets a working store.
TEST(SaveStoresDamage, AnUnreadableSaveIsMovedAsideAndAFreshOneBegunWithOneLineOnStderr) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> spoil;
    };
    const Case cases[] = {
        {"random bytes",
         [](const fs::path& file) {
             std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(5000, '\x93');
         }},
        {"a damaged page",
         [](const fs::path& file) {
             // Opening for both input and output keeps the existing contents; output alone would
             // truncate the file and leave nothing but the new bytes.
             std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
             // The 64 bytes from offset 4104 to 4167 are overwritten and the rest of the file is
             // kept.
             out.seekp(4096 + 8);
             out << std::string(64, '\xff');
         }},
        {"an unreadable version row",
         [](const fs::path& file) {
             Database raw(file);
             // The file still opens as a database here; what cannot be read is one stored value.
             Statement(raw, "UPDATE kv SET value = 'd12' WHERE key = 'gameversion'").step();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        support::TempFolder dir;
        const fs::path file = dir / "saves.db";
        start(file);
        c.spoil(file);
        // Read after the damage and before the second start, so it is the exact content the moved
        // file must have.
        const std::string damaged = bytesOf(file);

        ::testing::internal::CaptureStderr();
        const auto config = start(file);
        const std::string said = ::testing::internal::GetCapturedStderr();

        std::vector<fs::path> aside;
        for (const auto& entry : fs::directory_iterator(dir.path()))
            if (entry.path().filename().string().starts_with("saves-damaged-")) aside.push_back(entry.path());
        // Fatal unless exactly one file was moved, because aside[0] is used below.
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(aside[0].extension(), ".db");
        EXPECT_EQ(bytesOf(aside[0]), damaged);
        // One line, naming both files.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find(file.string()), std::string::npos) << said;
        EXPECT_NE(said.find(aside[0].string()), std::string::npos) << said;
        // The fresh file holds the start records, as on a first start.
        EXPECT_TRUE(config->savesPersistent()) << config->saveError();
        LocalStore fresh(file);
        const auto stored = fresh.read("ts");
        ASSERT_TRUE(stored) << fresh.lastError();
        // Matches gameVersion in kConfig, so the record came from the start values and not from
        // the damaged file.
        EXPECT_EQ(stored->entries->get("gameversion").toNumber(), 0.01);
    }
}

TEST(SaveStoresDamage, ASecondDamagedFileDoesNotTakeTheFirstOnesPlace) {
    support::TempFolder dir;
    const fs::path file = dir / "saves.db";
    // The second round overwrites the fresh save that the first round began, so two damaged files
    // need two different names in one folder.
    for (const char fill : {'\x01', '\x02'}) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(5000, fill);
        ::testing::internal::CaptureStderr();
        start(file);
        ::testing::internal::GetCapturedStderr();
    }
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(dir.path()))
        if (entry.path().filename().string().starts_with("saves-damaged-"))
            kept.push_back(bytesOf(entry.path()));
    // Directory iteration has no fixed order; sorting puts the \x01 contents before the \x02 ones.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{std::string(5000, '\x01'), std::string(5000, '\x02')}));
}

}  // namespace
