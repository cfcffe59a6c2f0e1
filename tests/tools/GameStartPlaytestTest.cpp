// The game as a player starts it, through the play-test driver: the title, Play, the intro and the
// first day, or the shop for a player with progress; and the run is repeatable.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "PlaytestFixture.h"
#include "platform/reflect/Record.h"
#include "platform/store/LocalStore.h"

namespace {

using playtest_test::Playtest;
namespace fs = std::filesystem;

// Play, then Next five times: four pictures more and the start of the first day.
constexpr const char* kThroughTheIntro =
    "60 tap 376 327\n"
    "100 tap 750 447\n115 tap 750 447\n130 tap 750 447\n145 tap 750 447\n160 tap 750 447\n";

std::string field(const std::string& json, const std::string& key) {
    std::smatch m;
    return std::regex_search(json, m, std::regex("\"" + key + "\":\"([^\"]*)\"")) ? m[1].str() : "";
}

TEST_F(Playtest, TheTitleShotShowsTheSignAndThePlayButtonPoppedIn) {
    const auto early = dir / "early.png", title = dir / "title.png";
    ASSERT_EQ(run("--frames 150 --shot 1:" + early.string() + " --shot 150:" + title.string()), 0)
        << read(dir / "stderr");
    ASSERT_TRUE(fs::exists(title));
    // The sign's wood above the word "GARDEN", and the Play button's green left of its arrow.
    const auto wood = pixelOf(title, 380, 150), play = pixelOf(title, 342, 327);
    EXPECT_GT(wood[0], wood[1] + 20) << "wood " << wood[0] << "," << wood[1] << "," << wood[2];
    EXPECT_GT(wood[1], wood[2] + 20) << "wood " << wood[0] << "," << wood[1] << "," << wood[2];
    EXPECT_GT(play[1], play[0] + 60) << "play " << play[0] << "," << play[1] << "," << play[2];
    // At the first frame both are still on their way in: the field shows there.
    EXPECT_NE(pixelOf(early, 380, 150), wood);
    EXPECT_NE(pixelOf(early, 342, 327), play);
}

TEST_F(Playtest, PlayOnAFreshSaveTellsTheIntroAndItsLastNextStartsTheFirstDay) {
    const auto input = write("input.txt", kThroughTheIntro);
    for (const auto& [frames, state, scene] :
         {std::tuple{"140", "menu", "intro_menu"}, {"220", "level", "level0"}}) {
        SCOPED_TRACE(frames);
        const auto dump = dir / "dump.json";
        ASSERT_EQ(run(std::string("--frames ") + frames + " --input " + input.string() + " --dump " +
                      dump.string()),
                  0)
            << read(dir / "stderr");
        const std::string json = read(dump);
        EXPECT_EQ(field(json, "state"), state);
        EXPECT_EQ(field(json, "curXMLfile"), scene);
    }
}

TEST_F(Playtest, PlayWithASavedDayPastTheFirstOpensTheShop) {
    const auto saves = dir / "saves";
    std::filesystem::create_directories(saves);
    {
        platform::store::LocalStore local(saves / "saves.db");
        auto player = std::make_shared<platform::reflect::Record>();
        player->set("curDay", 3);
        platform::reflect::Record entries;
        entries.set("pstats", player);
        entries.set("gameversion", 0.01);
        ASSERT_TRUE(local.write("ts", entries)) << local.lastError();
    }
    const auto input = write("input.txt", "60 tap 376 327\n");
    const auto dump = dir / "dump.json";
    ASSERT_EQ(run("--frames 100 --saves " + saves.string() + " --input " + input.string() + " --dump " +
                  dump.string()),
              0)
        << read(dir / "stderr");
    EXPECT_EQ(field(read(dump), "curXMLfile"), "shop_menu");
}

TEST_F(Playtest, TwoRunsWithTheSameSeedAndInputWriteTheSameDump) {
    const auto input = write("input.txt", kThroughTheIntro);
    std::string dumps[2];
    for (int i = 0; i < 2; ++i) {
        const auto dump = dir / ("dump" + std::to_string(i) + ".json");
        ASSERT_EQ(run("--seed 7 --frames 150 --input " + input.string() + " --dump " + dump.string()), 0)
            << read(dir / "stderr");
        dumps[i] = read(dump);
    }
    EXPECT_FALSE(dumps[0].empty());
    EXPECT_EQ(dumps[0], dumps[1]);
}

}  // namespace
