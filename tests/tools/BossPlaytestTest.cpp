// The boss day played through the driver from a strong saved record: the bunny fights the boss
// with the ray gun, the cannon and the pistol and calls its partners; the boss falls, the day is
// won, and the next button leads to the outro with the saved game reloaded.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "brenvale/utils/GameConfig.h"
#include "game/PlayerRecord.h"
#include "platform/host/EmbeddedFiles.h"
#include "tools/PlaytestFixture.h"

namespace playtest_test {
namespace {

constexpr int kCoins = 1234;

// Everything bought to the top before the boss day, saved as a won day saves it.
void saveStrongRecord(const fs::path& saves) {
    fs::create_directories(saves);
    platform::host::EmbeddedFiles::install(embeddedGameFiles());
    brenvale::utils::GameConfig config(800, 500, {}, saves / "saves.db");
    config.init([] {});
    game::PlayerRecord player(config.playerStats());
    player.setCurDay(21);
    player.setCoins(kCoins);
    player.setWalls(6);
    for (size_t i = 0; i < game::PlayerRecord::kPlots; ++i) player.setGarden(i, 6);
    for (size_t i = 0; i < game::PlayerRecord::kGuns; ++i) player.setGun(i, 6);
    for (size_t i = 0; i < game::PlayerRecord::kPartners; ++i) player.setPartner(i, 6);
    config.savePlayerStatsOnly();
}

// The fight, frame by frame: past the boss's panel, the ray gun, then the cannon, then the pistol,
// fired all along from a touch right of the strip, while a second touch on the strip walks the
// bunny up and down the field; the partners are called as they are ready and the win's next
// button is pressed now and then. Events of one frame go in the order written.
std::string fight(int frames) {
    std::ostringstream in;
    // The panel's button, then a tap on the field, so that no button lies under the pointer.
    in << "90 tap 474 381\n250 tap 600 300\n";
    // The ray gun once the bunny stands, the cannon once the rays are spent, then the pistol.
    in << "260 down 1 600 300\n260 down 2 100 430\n";
    in << "300 key 53\n400 key 53\n1000 key 52\n1100 key 52\n1700 key 49\n1800 key 49\n";
    // The bunny sweeps the field between y 150 and 430, a stroke every 2 s.
    for (int f = 320, n = 0; f < frames; f += 60, ++n)
        in << f << " move 2 100 " << (n % 2 ? 430 : 150) << "\n";
    // Partners, each as soon as it can be: the wife, the fox, the bear, the hedgehog.
    for (int f = 600; f < frames; f += 30 * 31)
        in << f << " key 82\n" << f + 10 << " key 87\n" << f + 20 << " key 69\n" << f + 30 << " key 81\n";
    // The next button of the win, tapped now and then (a shot while the day goes on).
    for (int f = 1000; f < frames; f += 45) in << f << " tap 386 398\n";
    return in.str();
}

TEST_F(Playtest, TheBossDayFromAStrongRecordIsWonAndTheOutroFollowsWithTheSavesReloaded) {
    const fs::path saves = dir / "saves";
    saveStrongRecord(saves);
    constexpr int kFrames = 3800;
    const auto input = write("input.txt", fight(kFrames));
    const auto dump = dir / "boss.json";
    ASSERT_EQ(run("--saves " + saves.string() + " --start level:level0 --frames " + std::to_string(kFrames) +
                      " --input " + input.string() + " --dump " + dump.string(),
                  600),
              0)
        << read(dir / "stderr");
    const std::string json = read(dump);
    EXPECT_NE(json.find("\"curXMLfile\":\"outro_menu\""), std::string::npos) << json.substr(0, 400);
    // Nothing of the boss day is saved: the day and the coins are those of the saved record.
    std::smatch day, coins;
    ASSERT_TRUE(std::regex_search(json, day, std::regex("\"curDay\":([0-9]+)")));
    EXPECT_EQ(day[1].str(), "21");
    ASSERT_TRUE(std::regex_search(json, coins, std::regex("\"coins\":([0-9]+)")));
    EXPECT_EQ(coins[1].str(), std::to_string(kCoins));
}

}  // namespace
}  // namespace playtest_test
