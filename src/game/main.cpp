/*
 * Starts the game: installs the embedded files, builds the host and the app on it, and runs the
 * host until it returns.
 */
#include "game/App.h"
#include "platform/host/EmbeddedFiles.h"
#include "platform/host/Host.h"

#include <cstdio>
#include <exception>

int main() {
    try {
        // Comes first so that the files are in place before the host and the app are constructed.
        platform::host::EmbeddedFiles::install(embeddedGameFiles());
        platform::host::Host host({.title = "Bunny Garden Defence"});
        // Declared after the host it refers to, so it is destroyed before the host, also when an
        // exception unwinds.
        game::App app(host);
        host.run();
        return 0;
    } catch (const std::exception& e) {
        // Both objects are already destroyed here; only exceptions derived from std::exception
        // arrive, and the process then exits with 1.
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
}
