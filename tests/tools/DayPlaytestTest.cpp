// A day played through the driver: the bunny moves and fires, the waves come in at their delays.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "brenvale/utils/GameConfig.h"
#include "game/PlayerRecord.h"
#include "platform/host/EmbeddedFiles.h"
#include "tools/PlaytestFixture.h"

namespace playtest_test {
namespace {

std::vector<long> framesOf(const std::string& json, const std::string& sound) {
    std::vector<long> out;
    const std::regex played("\\{\"frame\":([0-9]+),\"key\":\"" + sound + "\"\\}");
    for (auto it = std::sregex_iterator(json.begin(), json.end(), played); it != std::sregex_iterator(); ++it)
        out.push_back(std::stol((*it)[1].str()));
    return out;
}

TEST_F(Playtest, OnTheFirstDayTheBunnyMovesAndFiresAndTheGoblinsComeAtTheirDelays) {
    // The panel's button, then, once the hint is over, a move and a shot at once.
    const auto input = write("input.txt",
                             "90 tap 474 381\n"
                             "470 down 0 100 250\n470 down 1 600 300\n"
                             "520 up 0\n520 up 1\n");
    const auto dump = dir / "day.json", shot = dir / "day.png";
    ASSERT_EQ(run("--start level:level0 --frames 820 --input " + input.string() +
                  " --shot 500:" + shot.string() + " --dump " + dump.string()),
              0)
        << read(dir / "stderr");
    const std::string json = read(dump);
    // Moved up the strip from its place at y 343.
    const auto bunnyY = fieldOf(json, "main_rabbit", kTransform, "y");
    ASSERT_EQ(bunnyY.size(), 1u);
    EXPECT_LT(bunnyY[0], 343);
    // The pistol fired every 13 frames while the touch was held.
    const auto shots = framesOf(json, "pistol_shot");
    ASSERT_GE(shots.size(), 3u);
    EXPECT_EQ(shots[1] - shots[0], 13);
    EXPECT_GE(shots[0], 470);
    // Two goblins are in, walking at 40 px/s; their places tell the second came 6 s after the first.
    const auto goblins = fieldOf(json, "enemy_goblin1", kTransform, "x");
    ASSERT_EQ(goblins.size(), 2u);
    EXPECT_NEAR((goblins[1] - goblins[0]) / 40, 6, 1.5 / 30);
    EXPECT_TRUE(fs::exists(shot));
}

TEST_F(Playtest, TheSubmachineGunSpendsTheDaysShotsAndItsCountFollows) {
    const fs::path saves = dir / "saves";
    fs::create_directories(saves);
    platform::host::EmbeddedFiles::install(embeddedGameFiles());
    {
        brenvale::utils::GameConfig config(800, 500, {}, saves / "saves.db");
        config.init([] {});
        game::PlayerRecord player(config.playerStats());
        player.setCurDay(2);
        player.setGun(1, 1);
        config.savePlayerStatsOnly();
    }
    // Day 2 presents nothing: the day is in play about 3.6 s after the start.
    const auto input = write("input.txt", "140 key 50\n150 down 0 600 300\n170 up 0\n");
    const auto dump = dir / "uzi.json";
    ASSERT_EQ(run("--saves " + saves.string() + " --start level:level0 --frames 200 --input " +
                  input.string() + " --dump " + dump.string()),
              0)
        << read(dir / "stderr");
    const std::string json = read(dump);
    const auto shots = framesOf(json, "silenced_pistol");
    ASSERT_GE(shots.size(), 3u);
    EXPECT_EQ(shots[1] - shots[0], 4);
    std::smatch count;
    ASSERT_TRUE(std::regex_search(json, count, std::regex("\"prefab\":\"ui_gunBullets\".*?text:'([0-9]+)'")));
    EXPECT_EQ(std::stoi(count[1].str()), 40 - static_cast<int>(shots.size()));
}

}  // namespace
}  // namespace playtest_test
