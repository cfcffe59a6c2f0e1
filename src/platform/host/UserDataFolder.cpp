/*
 * Asks SDL for the folder and copies its path; the string SDL allocated is released with SDL_free
 * on return.
 */
#include "platform/host/UserDataFolder.h"

#include <SDL.h>

#include <memory>

namespace platform::host {

std::filesystem::path userDataFolder(const std::string& organisation, const std::string& application) {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(
        SDL_GetPrefPath(organisation.c_str(), application.c_str()), &SDL_free);
    return folder ? std::filesystem::path(folder.get()) : std::filesystem::path();
}

}  // namespace platform::host
