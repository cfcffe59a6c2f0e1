#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace playtest {

struct Shot {
    // After loading; 0 is the last loading frame, and -1, -2, … the loading frames from the first.
    long frame = 0;
    std::string file;
};

// The driver's command line.
struct Options {
    long frames = 0;
    unsigned seed = 1;
    std::string saves;  // empty: a new temporary folder, removed at exit
    std::optional<std::pair<std::string, std::string>> start;  // state, scene
    std::map<std::string, std::string> docs;                   // scene name -> file
    std::string input;
    std::vector<Shot> shots;
    std::string dump;
};

// Throws std::invalid_argument with a message for unusable arguments.
Options parseOptions(int argc, char** argv);

}  // namespace playtest
