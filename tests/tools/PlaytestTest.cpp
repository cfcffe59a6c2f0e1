// Runs the play-test driver as its users do: a program with a command line, files and an exit status.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class Playtest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("playtest-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        // The GL driver keeps allocations for the life of the process; they are not ours.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
        return dir / name;
    }
    static std::string read(const fs::path& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    int run(const std::string& arguments) {
        const std::string command = std::string(PLAYTEST) + " " + arguments + " 2>" + (dir / "stderr").string();
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path dir;
};

TEST_F(Playtest, LoadsADocumentFromAFileAndDumpsItsEntitiesInOrder) {
    const auto scene = write("scene.xml", R"(<level>
        <entity><component cclass="brenvale.components::Transform" x="10" y="20.5"/>
                <component cclass="brenvale.components::EditorProperties" id="first"/></entity>
        <entity><component cclass="brenvale.components::EditorProperties" id="a &amp; b"/></entity>
    </level>)");
    const auto dump = dir / "out.json";
    ASSERT_EQ(run("--doc test=" + scene.string() + " --start menu:test --frames 60 --dump " + dump.string()), 0)
        << read(dir / "stderr");
    const std::string json = read(dump);
    EXPECT_NE(json.find("\"frame\":60"), std::string::npos);
    EXPECT_NE(json.find("\"state\":\"menu\""), std::string::npos);
    EXPECT_NE(json.find("\"curXMLfile\":\"test\""), std::string::npos);
    const size_t first = json.find("\"id\":\"first\""), second = json.find("\"id\":\"a & b\"");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(first, second);
    EXPECT_NE(json.find("\"x\":\"10\",\"y\":\"20.5\""), std::string::npos);
    EXPECT_NE(json.find("\"playerStats\":{"), std::string::npos);
    EXPECT_NE(json.find("\"ts\":{"), std::string::npos);  // the saves as stored
}

TEST_F(Playtest, UnusableArgumentsExitWithTwo) {
    for (const char* arguments : {"--frames", "--frames x", "--start nocolon", "--doc x=/no/such/file", "--bogus"})
        EXPECT_EQ(run(arguments), 2) << arguments;
}

TEST_F(Playtest, AnErrorInsideTheRunExitsWithOne) {
    const auto scene = write("bad.xml", R"(<level><entity><component cclass="no::Such"/></entity></level>)");
    EXPECT_EQ(run("--doc bad=" + scene.string() + " --start menu:bad --frames 2"), 1);
    EXPECT_NE(read(dir / "stderr").find("no::Such"), std::string::npos);
}

}  // namespace
