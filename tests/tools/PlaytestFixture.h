#pragma once

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace playtest_test {

namespace fs = std::filesystem;

inline const std::string kTransform = "brenvale.components::Transform";

// One entity of a dump: its editor id, its prefab and the text of its components.
struct Dumped {
    std::string id, prefab, components;

    // The text of a field of one of its components; "" when it has none. Every field is a
    // string, so a component's object ends at the first quote closed by a brace.
    std::string text(const std::string& component, const std::string& field) const {
        const auto at = components.find("\"" + component + "\":{");
        if (at == std::string::npos) return "";
        const std::string key = "\"" + field + "\":\"";
        const auto value = components.find(key, at);
        if (value == std::string::npos || value > components.find("\"}", at)) return "";
        const auto from = value + key.size();
        return components.substr(from, components.find('"', from) - from);
    }
    double number(const std::string& component, const std::string& field) const {
        const std::string t = text(component, field);
        return t.empty() ? std::nan("") : std::stod(t);
    }
};
// The entities of a dump, in engine order.
inline std::vector<Dumped> entitiesOf(const std::string& json) {
    const std::regex head(R"re(\{"id":"([^"]*)","prefab":"([^"]*)","components":)re");
    std::vector<Dumped> out;
    size_t from = 0;  // where the components of the last entity begin
    for (auto it = std::sregex_iterator(json.begin(), json.end(), head); it != std::sregex_iterator(); ++it) {
        const auto at = static_cast<size_t>(it->position());
        if (!out.empty()) out.back().components = json.substr(from, at - from);
        out.push_back({(*it)[1].str(), (*it)[2].str(), ""});
        from = at + it->length();
    }
    if (!out.empty()) out.back().components = json.substr(from, json.find("\"playerStats\"", from) - from);
    return out;
}
// A number field of every entity of the prefab in the dump, in engine order.
inline std::vector<double> fieldOf(const std::string& json, const std::string& prefab,
                                   const std::string& component, const std::string& field) {
    std::vector<double> out;
    for (const Dumped& e : entitiesOf(json))
        if (e.prefab == prefab) out.push_back(e.number(component, field));
    return out;
}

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
