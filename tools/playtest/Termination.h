#pragma once

#include <filesystem>

namespace playtest {

// SIGTERM and SIGINT end the run at once, whatever a frame is doing: left to SDL they would become a
// quit event, which a frame stuck in a loop never reads. A temporary saves folder given to
// removeOnTermination is removed on the way out; then the process ends by the signal, so that its
// caller sees why. Call before the host starts SDL.
void endOnTermination();

// The temporary saves folder, holding at most the saves file and its journal.
void removeOnTermination(const std::filesystem::path& folder, const std::filesystem::path& savesFile);

}  // namespace playtest
