// The smallest documents that once crashed, hung or exhausted the program: each now ends in time, with the
// exit status of a finished run and one line on standard error naming what was refused or bounded.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/CaseNames.h"
#include "tools/PlaytestFixture.h"

namespace playtest_test {
namespace {

struct HostileScene : support::NamedCase {
    std::string state;  // the state the scene is entered in
    std::string scene;  // the entities, inside <level>
    int frames;
    std::string stderrHas;  // "" for nothing in particular
};

// A body whose collider is a star of that many points, as points of a PointsArray.
std::string star(const std::string& id, double x, int points) {
    std::string list;
    for (int i = 0; i < points; ++i) {
        const double angle = 6.283185307179586 * i / points, radius = i % 2 == 0 ? 100 : 60;
        list += (i ? ",'" : "'") + std::to_string(radius * std::cos(angle)) + "','" +
                std::to_string(radius * std::sin(angle)) + "'";
    }
    return R"(<entity><component cclass="brenvale.components::Transform" x=")" + std::to_string(x) +
           R"(" y="200"/><component cclass="brenvale.components::RigidBody" type="dynamic"/>
           <component cclass="brenvale.components::ColliderPolygon" pointsArray="[)" +
           list + R"(]"/><component cclass="brenvale.components::EditorProperties" id=")" + id +
           R"("/></entity>)";
}

// Named after what each document asks of the program.
const HostileScene kScenes[] = {
    {"DenormalDensity", "level",
     R"(<entity><component cclass="brenvale.components::Transform" x="100" y="100"/>
        <component cclass="brenvale.components::RigidBody" type="dynamic"/>
        <component cclass="brenvale.components::ColliderBox" material="{prefab:'rock', density:1.0e-310}"/>
        <component cclass="brenvale.components::EditorProperties" id="feather"/></entity>)",
     5, R"(physics: entity "feather": mass)"},
    {"ExplosionOnAFeatherweight", "level",
     R"(<entity><component cclass="brenvale.components::Transform" x="100" y="100"/>
        <component cclass="components::Health" maxHealth="1" curHealth="1" bKill="true"/>
        <component cclass="brenvale.components::SpriteRenderer"/>
        <component cclass="components::KillOnTimer" timer="0.05"/>
        <component cclass="components::Exploder" radius="100" impulse="1e11"/></entity>
        <entity><component cclass="brenvale.components::Transform" x="130" y="100"/>
        <component cclass="brenvale.components::RigidBody" type="dynamic"/>
        <component cclass="brenvale.components::ColliderCircle" radius="5" material="{prefab:'rock', density:1.0e-300}"/>
        <component cclass="brenvale.components::EditorProperties" id="dust"/></entity>)",
     10, R"(physics: entity "dust": speed)"},
    {"TwoBillionIcons", "level",
     R"(<entity><component cclass="brenvale.components::Transform" x="0" y="0"/>
        <component cclass="brenvale.components::Viewport"/></entity>
        <entity><component cclass="brenvale.components::Transform" x="100" y="100"/>
        <component cclass="brenvale.components::SpriteRenderer" drawable="{asset:'ui_upgrade'}" forceDraw="true"/>
        <component cclass="brenvale.components::EditorProperties" id="bar"/>
        <component cclass="components.gui::IconBar" maxValue="2147483647" curValue="7"/></entity>)",
     5, ""},
    // Each column grown to 65536 rows by a row past the height once took 2.3 GB.
    {"TileMapGrownPastItsHeight", "menu",
     R"(<entity><component cclass="brenvale.components::Transform"/>
        <component cclass="brenvale.components::TileMap" map="{width:'8192',height:'0',cells:'['0','65535','1','1','65535','1']'}"/>
        <component cclass="brenvale.components::EditorProperties" id="map"/></entity>)",
     2,
     "scene: attribute map of brenvale.components::TileMap skipped: a tile map of 8192 columns by 65536 "
     "rows"},
    // Once a second a step: every piece of one star tested against every piece of the other.
    {"OverlappingStarsOfAThousandPoints", "level", star("starA", 300, 1000) + star("starB", 350, 1000), 30,
     R"(physics: entity "starA": outline of 1000 points, more than 256: left out)"},
    {"OverlappingStarsOfTwoHundredPoints", "level", star("sawA", 300, 200) + star("sawB", 350, 200), 30,
     R"(physics: entity "sawA": concave outline of)"},
};

class HostileSceneTest : public PlaytestOn<::testing::TestWithParam<HostileScene>> {};

TEST_P(HostileSceneTest, EndsTheRunAndSaysWhatItRefused) {
    const HostileScene& c = GetParam();
    const auto scene = write("scene.xml", std::string("<level>") + c.scene + "</level>");
    const std::string arguments =
        "--doc test=" + scene.string() + " --start " + c.state + ":test --frames " + std::to_string(c.frames);
    // A document that hangs a frame never ends; this driver under the sanitizers starts in some twenty
    // seconds on a busy machine and then runs a frame in well under one.
    EXPECT_EQ(run(arguments, 180), 0) << read(dir / "stderr");
    EXPECT_NE(read(dir / "stderr").find(c.stderrHas), std::string::npos) << read(dir / "stderr");
}

INSTANTIATE_TEST_SUITE_P(Documents, HostileSceneTest, ::testing::ValuesIn(kScenes), support::caseName);

TEST_F(Playtest, CarelessCommandLinesExitWithTwoAndSayWhy) {
    const auto plain = write("plain", "not a folder");
    const auto overflowing = write("input.txt", "9223372036854775807 tap 10 10\n");
    for (const std::string& arguments : {"--saves " + plain.string(), "--saves " + (plain / "under").string(),
                                         "--input " + overflowing.string()}) {
        EXPECT_EQ(run(arguments, 120), 2) << arguments;
        EXPECT_NE(read(dir / "stderr").find("bunny-garden-playtest: "), std::string::npos)
            << read(dir / "stderr");
    }
}

TEST_F(Playtest, SigtermEndsALongRunAtOnceAndRemovesItsTemporarySaves) {
    const fs::path temporary = dir / "tmp";
    fs::create_directories(temporary);
    // Terminated during loading or during its hundred million frames, whichever it is in after 20 s.
    const std::string command = "TMPDIR=" + temporary.string() + " timeout -s TERM --preserve-status 20 " +
                                std::string(PLAYTEST) + " --frames 100000000 2>" + (dir / "stderr").string();
    const int status = std::system(command.c_str());
    // Ended by the signal, as the shell reports it or as it is.
    const bool terminated = (WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGTERM) ||
                            (WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
    EXPECT_TRUE(terminated) << status << ": " << read(dir / "stderr");
    EXPECT_TRUE(fs::is_empty(temporary));
}

class HostileSavesTest : public Playtest {
protected:
    // A run of the game's start over a saves file made by `prepare`.
    void startOn(const std::function<void(const fs::path&)>& prepare) {
        fs::create_directories(dir / "saves");
        prepare(dir / "saves" / "saves.db");
        ASSERT_EQ(run("--saves " + (dir / "saves").string() + " --frames 2", 180), 0) << read(dir / "stderr");
    }
    std::vector<fs::path> setAside() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir / "saves"))
            if (entry.path().filename().string().starts_with("saves-damaged-")) found.push_back(entry.path());
        return found;
    }
};

TEST_F(HostileSavesTest, ASaveFileOfRandomBytesIsMovedAsideAndThePlayerTold) {
    startOn([](const fs::path& file) { std::ofstream(file, std::ios::trunc) << std::string(3000, 'q'); });
    ASSERT_EQ(setAside().size(), 1u);
    EXPECT_EQ(read(setAside()[0]), std::string(3000, 'q'));
    EXPECT_NE(read(dir / "stderr").find("saves: the saves in"), std::string::npos) << read(dir / "stderr");
}

TEST_F(HostileSavesTest, ATriggerThatNeverEndsNeitherRunsNorHangsTheStart) {
    startOn([](const fs::path& file) {
        // The store's own table, and a trigger on it that the game's first save would run.
        const std::string sql =
            "CREATE TABLE kv( store TEXT NOT NULL, key TEXT NOT NULL, seq INTEGER NOT NULL, value BLOB NOT "
            "NULL,"
            " PRIMARY KEY(store, key)); CREATE TABLE big(x); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
            "SELECT i + 1 FROM n WHERE i < "
            "1000) "
            "INSERT INTO big SELECT i FROM n; CREATE TRIGGER forever BEFORE INSERT ON kv BEGIN "
            "SELECT count(*) FROM big a, big b, big c, big d; END;";
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    });
    EXPECT_TRUE(setAside().empty());
}

}  // namespace
}  // namespace playtest_test
