// Scene documents built from the registered classes and their field tables, each loaded into the
// running game in the day's or the menu's state and played a few frames: no input may crash the
// program, hang a frame or trip a sanitizer. An input the loader refuses is as good an end as any.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "SceneDocuments.h"
#include "game/App.h"
#include "platform/host/EmbeddedFiles.h"
#include "platform/host/ErrorBoundary.h"
#include "platform/host/Host.h"

namespace {

struct Game {
    Game() {
        platform::host::EmbeddedFiles::install(embeddedGameFiles());
        platform::host::setErrorListener([](std::string_view) {});
        host = std::make_unique<platform::host::Host>(platform::host::HostOptions{});
        app = std::make_unique<game::App>(
            *host, (std::filesystem::temp_directory_path() / "fuzz-scenes.db").string());
        while (!app->started()) host->runFrames(1);
    }
    std::unique_ptr<platform::host::Host> host;
    std::unique_ptr<game::App> app;
};

Game& running() {
    static Game game;
    return game;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    running();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const char* state = in.ConsumeBool() ? "level" : "menu";
    const std::string text = fuzz::sceneDocument(in);
    pugi::xml_document doc;
    if (!brenvale::utils::XMLOperations::parse(text, doc)) return 0;
    Game& g = running();
    try {
        g.app->changeState(state);
        g.app->loadSceneFile(doc);
    } catch (const std::exception&) {
        // Refused: an unknown class or script, a value past a bound.
    }
    g.host->runFrames(4);
    return 0;
}
