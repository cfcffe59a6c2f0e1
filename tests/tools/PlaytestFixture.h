#pragma once

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TempFolder.h"

namespace playtest_test {

namespace fs = std::filesystem;

// A folder of its own for each test, and the driver run as a program, its standard error kept there.
template <class Base = ::testing::Test>
class PlaytestOn : public Base {
protected:
    void SetUp() override {
        // The GL driver keeps allocations for the life of the process; they are not ours.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    }

    fs::path write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
        return dir / name;
    }
    // The red, green and blue of one pixel of a PNG file.
    static std::array<int, 3> pixelOf(const fs::path& png, int x, int y) {
        SDL_Surface* loaded = IMG_Load(png.string().c_str());
        EXPECT_TRUE(loaded) << png;
        if (!loaded) return {};
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        const auto* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
        const std::array<int, 3> rgb{p[0], p[1], p[2]};
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(loaded);
        return rgb;
    }
    static std::string read(const fs::path& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The exit status; 137 when the run took longer than the limit and was killed, -1 for another signal.
    // Standard output and standard error are kept in the files "stdout" and "stderr".
    int run(const std::string& arguments, int secondsLimit = 300) {
        const std::string command = "timeout -s KILL " + std::to_string(secondsLimit) + " " +
                                    std::string(PLAYTEST) + " " + arguments + " >" +
                                    (dir / "stdout").string() + " 2>" + (dir / "stderr").string();
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    const support::TempFolder folder{"playtest"};
    const fs::path& dir = folder.path();
};

using Playtest = PlaytestOn<>;

}  // namespace playtest_test
