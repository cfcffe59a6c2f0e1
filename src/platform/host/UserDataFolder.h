#pragma once

#include <filesystem>
#include <string>

namespace platform::host {

// The per-user folder where the program keeps its data, made when missing; empty when the system
// gives none.
std::filesystem::path userDataFolder(const std::string& organisation, const std::string& application);

}  // namespace platform::host
