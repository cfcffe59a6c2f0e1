// The first day played to its end through the driver, from a fresh save: shot at, it is won and
// its Next saves the second day and asks for one advertisement; left alone, it is lost and the
// saves stay as they were.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tools/PlaytestFixture.h"

namespace playtest_test {
namespace {

// The first number under the key in the text; -1 when the key is missing.
long numberAt(const std::string& text, const std::string& key) {
    std::smatch found;
    if (!std::regex_search(text, found, std::regex("\"" + key + "\":(-?[0-9]+)"))) return -1;
    return std::stol(found[1].str());
}

// The save store "ts" of the dump, as stored.
std::string savedGame(const std::string& json) {
    const size_t from = json.find("\"stores\":{\"ts\":");
    const size_t to = json.find(",\"a3126\":", from);
    return from == std::string::npos || to == std::string::npos ? std::string()
                                                                : json.substr(from, to - from);
}

// The unlock panel's continue at frame 90; the day is in play from frame 470, after the hint.
constexpr const char* kContinue = "90 tap 474 381\n";

TEST_F(Playtest, TheFirstDayShotAtIsWonAndItsNextSavesTheSecondDayAndAsksForOneAdvertisement) {
    // The fire held right of the strip while the bunny sweeps the lanes from y 160 to 440 and back,
    // until the shop keeper has cleared the field; then Next on the win screen.
    std::string input = kContinue;
    input += "470 down 1 600 300\n470 down 0 100 300\n";
    const int lanes[] = {160, 220, 280, 340, 400, 440, 400, 340, 280, 220};
    int lane = 0;
    for (int frame = 480; frame < 2500; frame += 15, lane = (lane + 1) % 10)
        input += std::to_string(frame) + " move 0 100 " + std::to_string(lanes[lane]) + "\n";
    input += "2500 up 0\n2500 up 1\n";
    input += "2760 tap 386 398\n";
    const auto script = write("win.txt", input);
    const auto dump = dir / "win.json", trophy = dir / "trophy.png";
    ASSERT_EQ(run("--frames 2860 --start level:level0 --input " + script.string() +
                      " --shot 2740:" + trophy.string() + " --dump " + dump.string(),
                  600),
              0)
        << read(dir / "stderr");
    const std::string json = read(dump);
    EXPECT_NE(json.find("\"curXMLfile\":\"shop_menu\""), std::string::npos);
    const std::string saved = savedGame(json);
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(numberAt(saved, "curDay"), 1);
    // The carrot of the one planted plot, harvested for its profit.
    EXPECT_EQ(numberAt(saved, "coins"), 10);
    EXPECT_EQ(numberAt(json, "adRequests"), 1);
    EXPECT_TRUE(fs::exists(trophy));
}

TEST_F(Playtest, TheFirstDayLeftAloneIsLostAndTheSavesStayAsTheyWere) {
    const auto script = write("idle.txt", kContinue);
    const auto start = dir / "start.json", end = dir / "lost.json", defeat = dir / "defeat.png";
    const std::string saves = (dir / "saves").string();
    fs::create_directories(saves);
    ASSERT_EQ(run("--saves " + saves + " --frames 1 --start level:level0 --dump " + start.string()), 0)
        << read(dir / "stderr");
    ASSERT_EQ(run("--saves " + saves + " --frames 1900 --start level:level0 --input " + script.string() +
                      " --shot 1890:" + defeat.string() + " --dump " + end.string(),
                  600),
              0)
        << read(dir / "stderr");
    const std::string json = read(end);
    EXPECT_NE(json.find("\"prefab\":\"ui_defeat\""), std::string::npos);
    EXPECT_NE(json.find("\"prefab\":\"butReplay\""), std::string::npos);
    EXPECT_EQ(savedGame(json), savedGame(read(start)));
    EXPECT_EQ(numberAt(savedGame(json), "curDay"), 0);
    EXPECT_EQ(numberAt(json, "adRequests"), 0);
    EXPECT_TRUE(fs::exists(defeat));
}

}  // namespace
}  // namespace playtest_test
