#pragma once

// The game the scene fuzz targets play their documents in: one for the whole run, started before
// the first input, since starting it takes far longer than a scene and longer than the time an
// input is given.

#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

#include "game/App.h"
#include "platform/host/EmbeddedFiles.h"
#include "platform/host/ErrorBoundary.h"
#include "support/HeadlessHost.h"

namespace fuzz {

struct RunningGame {
    std::unique_ptr<platform::host::Host> host;
    std::unique_ptr<game::App> app;
};

// Started at the first call, in `start` (the configuration's start record when none); never
// destroyed, since at exit the engine's own statics may already be gone. Refused documents are
// the fuzzers' daily bread: their error lines are not written.
inline RunningGame& runningGame(std::optional<game::App::Start> start = {}) {
    static RunningGame* const game = [&] {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        platform::host::EmbeddedFiles::install(embeddedGameFiles());
        platform::host::setErrorListener([](std::string_view) {});
        auto* g = new RunningGame{support::headlessHost(), nullptr};
        g->app = std::make_unique<game::App>(*g->host, "", std::move(start));
        for (int i = 0; i < 1000 && !g->app->started(); ++i) g->host->runFrames(1);
        return g;
    }();
    return *game;
}

}  // namespace fuzz
