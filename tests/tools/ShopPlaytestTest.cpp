// The shop played through the driver from a saved record with coins.
#include <gtest/gtest.h>

#include <functional>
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

TEST_F(Playtest, TheShopSellsSeedsAPlotsNextVegetableAndTheUziFromTheSavedCoins) {
    const fs::path saves = dir / "saves";
    fs::create_directories(saves);
    saveRecord(saves, [](game::PlayerRecord& p) {
        p.setCurDay(2);  // days 0 and 1 won: plot 1 and the uzi are unlocked
        p.setCoins(100);
    });
    // After the presentation of the uzi: seeds for plot 1, cabbage for plot 2, the uzi's first upgrade.
    const auto input = write("input.txt", "60 tap 403 140\n80 tap 516 140\n100 tap 403 246\n");
    const auto dump = dir / "shop.json", shot = dir / "shop.png";
    ASSERT_EQ(run("--saves " + saves.string() + " --start menu:shop_menu --frames 140 --input " +
                  input.string() + " --shot 139:" + shot.string() + " --dump " + dump.string()),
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
}

}  // namespace
}  // namespace playtest_test
