#pragma once

#include <string>
#include <vector>

namespace playtest {

struct PlayedSound {
    long frame = 0;
    std::string key;
};

struct DumpInput {
    long frame = 0;
    std::string savesFile;
    long adRequests = 0;
    std::vector<PlayedSound> sounds;
};

// The application's state as one JSON object: frame, state, scene names, the engine's
// entities with their components' fields as attribute texts, the player and level records,
// both save stores as stored, advertisement requests and the sounds played.
std::string dumpState(const DumpInput& input);

}  // namespace playtest
