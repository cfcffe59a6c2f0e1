// Runs the play-test driver as its users do: a program with a command line, files and an exit status.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <regex>
#include <string>

#include "tools/PlaytestFixture.h"

namespace playtest_test {
namespace {

// The documents go through the whole driver: a file is loaded as test, the run starts in the menu
// on it, and the dump is searched as plain text. The second entity has no Transform and an escaped
// ampersand in its id, so it also shows that such an entity loads and that the id comes out
// decoded as "a & b".
TEST_F(Playtest, LoadsADocumentFromAFileAndDumpsItsEntitiesInOrder) {
    const auto scene = write("scene.xml", R"(<level>
        <entity><component cclass="brenvale.components::Transform" x="10" y="20.5"/>
                <component cclass="brenvale.components::EditorProperties" id="first"/></entity>
        <entity><component cclass="brenvale.components::EditorProperties" id="a &amp; b"/></entity>
    </level>)");
    const auto dump = dir / "out.json";
    ASSERT_EQ(run("--doc test=" + scene.string() + " --start menu:test --frames 60 --dump " + dump.string()),
              0)
        << read(dir / "stderr");
    EXPECT_EQ(read(dir / "stdout"), "") << "standard output is the caller's";
    // A document with nothing to refuse leaves standard error empty, so a single new warning fails
    // the test here.
    EXPECT_EQ(read(dir / "stderr"), "");
    const std::string json = read(dump);
    EXPECT_NE(json.find("\"frame\":60"), std::string::npos);
    EXPECT_NE(json.find("\"state\":\"menu\""), std::string::npos);
    EXPECT_NE(json.find("\"curXMLfile\":\"test\""), std::string::npos);
    const size_t first = json.find("\"id\":\"first\""), second = json.find("\"id\":\"a & b\"");
    // Both must be found before they are compared: npos is the largest size_t, so a missing second
    // entity would otherwise pass as one that comes after the first.
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(first, second);
    // Attribute texts come back as they were written, 10 without a decimal point and 20.5 without
    // trailing zeros.
    EXPECT_NE(json.find("\"x\":\"10\",\"y\":\"20.5\""), std::string::npos);
    EXPECT_NE(json.find("\"playerStats\":{"), std::string::npos);
    EXPECT_NE(json.find("\"ts\":{"), std::string::npos);  // the saves as stored
}

TEST_F(Playtest, NegativeShotsAreTheLoadingFrames) {
    const auto loading = dir / "loading.png", started = dir / "started.png";
    ASSERT_EQ(run("--shot -1:" + loading.string() + " --shot 0:" + started.string()), 0)
        << read(dir / "stderr");
    // The first loading frame shows the splash; the last one, after loading, no longer does.
    EXPECT_NE(pixelOf(loading, 400, 250), pixelOf(started, 400, 250));
    // A flat grey screen could also differ from the started frame, so that colour is ruled out
    // separately.
    EXPECT_NE(pixelOf(loading, 400, 250), (std::array<int, 3>{26, 26, 26}));
}

TEST_F(Playtest, AKilledEntitysEffectIsDrawnWhereItDiedAndItsSoundIsDumped) {
    // An attacker that dies after 0.3 s, with the explosion effect and sound of its Health.
    const auto scene = write("fx.xml", R"(<level>
        <entity><component cclass="brenvale.components::Transform" x="0" y="0"/>
                <component cclass="brenvale.components::Viewport"/></entity>
        <entity><component cclass="brenvale.components::Transform" x="400" y="250"/>
                <component cclass="brenvale.components::SpriteRenderer" drawable="{asset:'bg'}" layer="0"/>
                <component cclass="brenvale.components::EditorProperties" id="bg"/></entity>
        <entity><component cclass="brenvale.components::Transform" x="500" y="300"/>
                <component cclass="brenvale.components::SpriteRenderer" drawable="{asset:'enemy_orc'}" layer="4"/>
                <component cclass="brenvale.components::EditorProperties" id="doomed"/>
                <component cclass="components::Health" maxHealth="1" curHealth="1" bKill="true"
                           killFX="explosion" killSound="{asset:'rocket_boom'}"/>
                <component cclass="components::KillOnTimer" timer="0.3"/></entity>
    </level>)");
    const auto before = dir / "before.png", after = dir / "after.png", dump = dir / "fx.json";
    // The sound below is expected at frame 9, 10 or 11, so shot 3 shows the entity alive and shot
    // 13 shows its effect two to four frames old. A longer timer would need later shots and more
    // frames.
    ASSERT_EQ(run("--doc fx=" + scene.string() + " --start level:fx --frames 14 --shot 3:" + before.string() +
                  " --shot 13:" + after.string() + " --dump " + dump.string()),
              0)
        << read(dir / "stderr");
    const std::string json = read(dump);
    EXPECT_EQ(json.find("\"id\":\"doomed\""), std::string::npos);  // gone at the end of its frame
    EXPECT_NE(json.find("\"prefab\":\"genericFXSource\""), std::string::npos);
    EXPECT_TRUE(std::regex_search(json, std::regex(R"(\{"frame":(9|10|11),"key":"rocket_boom"\})"))) << json;

    // The explosion's particles are drawn at the attacker's place: its pixels change there, and
    // far from it the field stays as it was.
    auto distance = [](std::array<int, 3> a, std::array<int, 3> b) {
        // The sum of the three channel differences, from 0 for equal colours to 765 for black
        // against white. Twenty in each channel gives 60, which does not yet count as changed
        // below.
        return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
    };
    int changedNear = 0;
    // Five by five points, ten pixels apart, around the entity's own place at (500, 300). Ten
    // changed points of the 25 are enough, as particles may leave gaps between them.
    for (int dy = -20; dy <= 20; dy += 10)
        for (int dx = -20; dx <= 20; dx += 10)
            changedNear +=
                distance(pixelOf(before, 500 + dx, 300 + dy), pixelOf(after, 500 + dx, 300 + dy)) > 60;
    EXPECT_GE(changedNear, 10);
    // The sum may reach 12, for example 4 in each channel, so slight drawing differences pass
    // while a drawn particle or a shifted background would stand out.
    EXPECT_LE(distance(pixelOf(before, 150, 420), pixelOf(after, 150, 420)), 12);
}

TEST_F(Playtest, UnusableArgumentsExitWithTwo) {
    // In order: an option without its value, a value that is no number, a start without its colon,
    // a document that can't be read and an unknown option. Each must end in 2, which keeps a bad
    // command line apart from the 1 of a failed run.
    for (const char* arguments :
         {"--frames", "--frames x", "--start nocolon", "--doc x=/no/such/file", "--bogus"})
        EXPECT_EQ(run(arguments), 2) << arguments;
}

TEST_F(Playtest, AnErrorInsideTheRunExitsWithOne) {
    // The file is readable and its XML well formed, so the arguments are accepted and the failure
    // comes only from the component class, hence 1 and not 2.
    const auto scene = write("bad.xml", R"(<level><entity><component cclass="no::Such"/></entity></level>)");
    EXPECT_EQ(run("--doc bad=" + scene.string() + " --start menu:bad --frames 2"), 1);
    EXPECT_NE(read(dir / "stderr").find("no::Such"), std::string::npos);
}

}  // namespace
}  // namespace playtest_test
