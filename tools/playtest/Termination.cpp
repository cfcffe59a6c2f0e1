#include "playtest/Termination.h"

#include <SDL_hints.h>
#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace playtest {

namespace {

// Plain characters: the handler may make only async-signal-safe calls.
char folder[PATH_MAX];
char saves[PATH_MAX];
char journal[PATH_MAX];

void keep(char (&to)[PATH_MAX], const std::string& path) {
    if (path.size() >= sizeof to) return;  // not removed then, rather than a wrong file
    std::memcpy(to, path.c_str(), path.size() + 1);
}

extern "C" void onTermination(int signal) {
    if (saves[0] != '\0') unlink(saves);
    if (journal[0] != '\0') unlink(journal);
    if (folder[0] != '\0') rmdir(folder);
    // The action is the default again (SA_RESETHAND): the signal, pending until this returns, ends
    // the process.
    raise(signal);
}

}  // namespace

void endOnTermination() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = onTermination;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

void removeOnTermination(const std::filesystem::path& temporary, const std::filesystem::path& savesFile) {
    // Held off while the paths are written, so that the handler never reads half of one.
    sigset_t held, before;
    sigemptyset(&held);
    sigaddset(&held, SIGTERM);
    sigaddset(&held, SIGINT);
    sigprocmask(SIG_BLOCK, &held, &before);
    keep(saves, savesFile.string());
    keep(journal, savesFile.string() + "-journal");
    keep(folder, temporary.string());
    sigprocmask(SIG_SETMASK, &before, nullptr);
}

}  // namespace playtest
