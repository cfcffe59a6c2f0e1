// The shop played through the driver from a saved record with coins.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>

#include "brenvale/utils/GameConfig.h"
#include "game/PlayerRecord.h"
#include "platform/host/EmbeddedFiles.h"
#include "tools/PlaytestFixture.h"

namespace playtest_test {
namespace {

// Writes the saves folder through the game's own save code: the start record, changed, saved as a
// won day saves it.
void saveRecord(const fs::path& folder, const std::function<void(game::PlayerRecord&)>& change) {
    platform::host::EmbeddedFiles::install(embeddedGameFiles());
    brenvale::utils::GameConfig config(800, 500, {}, folder / "saves.db");
    config.init([] {});
    game::PlayerRecord player(config.playerStats());
    change(player);
    config.savePlayerStatsOnly();
}

// The animation label the dump shows for the entity of that id; "" when it shows none.
std::string labelOf(const std::string& json, const std::string& id) {
    const size_t entity = json.find("\"id\":\"" + id + "\"");
    if (entity == std::string::npos) return "";
    std::smatch m;
    const std::string rest =
        json.substr(entity, json.find(",{\"id\":", entity) - entity);  // to the next entity
    return std::regex_search(rest, m, std::regex(R"(animatorState":"\{label:'([^']*)')")) ? m[1].str() : "";
}

TEST_F(Playtest, TheShopSellsSeedsAPlotsNextVegetableAndTheUziAndTheDayBeginsWithThem) {
    const fs::path saves = dir / "saves";
    fs::create_directories(saves);
    saveRecord(saves, [](game::PlayerRecord& p) {
        p.setCurDay(2);  // days 0 and 1 won: plot 1 and the uzi are unlocked
        p.setCoins(100);
    });
    // After the presentation of the uzi: seeds for plot 1, cabbage for plot 2, the uzi's first
    // upgrade; then Next.
    const auto input =
        write("input.txt", "60 tap 403 140\n80 tap 516 140\n100 tap 403 246\n130 tap 744 446\n");
    const auto dump = dir / "shop.json", shot = dir / "shop.png";
    ASSERT_EQ(run("--saves " + saves.string() + " --start menu:shop_menu --frames 200 --input " +
                  input.string() + " --shot 125:" + shot.string() + " --dump " + dump.string()),
              0)
        << read(dir / "stderr");
    const std::string json = read(dump);
    EXPECT_NE(json.find(R"("playerStats":{"intro":0,"outro":0,"score":0,"curDay":2,"coins":60,)"
                        R"("gardens":[0,2,3,0,0],"guns":[1,2,0,0,0],"walls":0,"partners":[0,0,0,0]})"),
              std::string::npos)
        << json.substr(json.find("\"playerStats\""), 200);
    // The store still holds the record of the won day: the shop saves nothing.
    EXPECT_NE(json.find(R"("pstats":{"intro":0,"outro":0,"score":0,"curDay":2,"coins":100,)"
                        R"("gardens":[0,0,2,0,0],"guns":[1,0,0,0,0],)"),
              std::string::npos);
    EXPECT_NE(json.find(R"("key":"gem")"), std::string::npos);
    EXPECT_NE(json.find(R"("key":"score_end")"), std::string::npos);
    EXPECT_TRUE(fs::exists(shot));
    // Next leads to the day, which sets its plots and guns up from the record in memory.
    EXPECT_NE(json.find(R"("state":"level")"), std::string::npos);
    EXPECT_NE(json.find(R"("curXMLfile":"level0")"), std::string::npos);
    EXPECT_EQ(labelOf(json, "garden1"), "carrot");
    EXPECT_EQ(labelOf(json, "garden2"), "cabbage");
    // The uzi's first upgrade carries 50 shots into the day, where the bare uzi has 40.
    std::smatch shots;
    ASSERT_TRUE(std::regex_search(json, shots, std::regex("\"prefab\":\"ui_gunBullets\".*?text:'([0-9]+)'")));
    EXPECT_EQ(shots[1].str(), "50");
}

}  // namespace
}  // namespace playtest_test
