// bunny-garden-playtest: runs the real application headless at the fixed step as fast as the
// machine allows, feeds it a script of touches and keys, and writes screenshots and a dump.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "brenvale/BrenApp.h"
#include "brenvale/systems/SoundSystem.h"
#include "brenvale/utils/Random.h"
#include "brenvale/utils/XMLOperations.h"
#include "game/App.h"
#include "platform/gpu/Context.h"
#include "platform/host/EmbeddedFiles.h"
#include "platform/host/ErrorBoundary.h"
#include "platform/host/Host.h"
#include "playtest/InputScript.h"
#include "playtest/Options.h"
#include "playtest/StateDump.h"
#include "playtest/Termination.h"

namespace fs = std::filesystem;

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::invalid_argument("cannot read \"" + path + "\"");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A folder that is removed when the run ends.
struct TemporaryFolder {
    fs::path path;
    TemporaryFolder() {
        std::string pattern = (fs::temp_directory_path() / "bunny-garden-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        path = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

int run(const playtest::Options& options) {
    // Headless unless the caller chose a video or audio driver.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    platform::host::EmbeddedFiles::install(embeddedGameFiles());
    brenvale::utils::Random::seed(options.seed);

    std::optional<TemporaryFolder> temporary;
    fs::path saves = options.saves;
    if (saves.empty()) saves = temporary.emplace().path;
    std::error_code failed;
    fs::create_directories(saves, failed);
    if (failed || !fs::is_directory(saves))
        throw std::invalid_argument("--saves \"" + saves.string() +
                                    "\" is no folder the saves can be kept in" +
                                    (failed ? ": " + failed.message() : std::string()));
    const std::string savesFile = (saves / "saves.db").string();
    if (temporary) playtest::removeOnTermination(temporary->path, savesFile);

    std::vector<playtest::InputEvent> events;
    if (!options.input.empty()) events = playtest::parseInputScript(readFile(options.input));

    std::map<std::string, std::shared_ptr<pugi::xml_document>> docs;
    for (const auto& [name, file] : options.docs) {
        auto doc = std::make_shared<pugi::xml_document>();
        if (!brenvale::utils::XMLOperations::parse(readFile(file), *doc))
            throw std::invalid_argument("\"" + file + "\" is not an XML document");
        docs[name] = std::move(doc);
    }

    platform::host::Host host({.title = "Bunny Garden Defence (play-test)"});
    std::optional<game::App::Start> start;
    if (options.start) start = game::App::Start{options.start->first, options.start->second};

    long frame = 0;
    long loadingFrame = 0;
    bool threw = false;
    game::App app(host, savesFile, start);
    // Frames are counted from the first one after loading: frame F's events reach the
    // application before its tick, and a shot of frame F is the picture presented at its end.
    // The loading frames count down from -1; the last of them, in which loading ended, is frame 0.
    auto shootIfAsked = [&] {
        const long shown = app.started() ? frame : loadingFrame;
        for (const auto& shot : options.shots)
            if (shot.frame == shown) brenvale::BrenApp::context->writePng(shot.file);
    };
    for (const auto& [name, doc] : docs) brenvale::BrenApp::xmls[name] = doc;
    brenvale::BrenApp::context->presentingSignal.add(&frame, shootIfAsked);
    platform::host::setErrorListener([&](std::string_view) { threw = true; });

    // Each sound is dumped with the frame in which it started; those of the loading frames and
    // the start callback with frame 0.
    std::vector<playtest::PlayedSound> sounds;
    auto noteSounds = [&] {
        const auto& played = brenvale::systems::SoundSystem::playLog().entries();
        for (size_t i = sounds.size(); i < played.size(); ++i) sounds.push_back({frame, played[i].key});
    };

    // Loading: the prefabs are built one per frame; the start callback ends it.
    while (!app.started() && !host.quitRequested()) {
        --loadingFrame;
        host.runFrames(1);
    }
    noteSounds();
    while (frame < options.frames && !host.quitRequested()) {
        ++frame;
        playtest::deliver(events, frame, host);
        host.runFrames(1);
        noteSounds();
    }

    if (!options.dump.empty()) {
        std::ofstream out(options.dump, std::ios::binary);
        out << playtest::dumpState({.frame = frame,
                                    .savesFile = savesFile,
                                    .adRequests = app.ads().interstitialRequests(),
                                    .sounds = sounds});
        if (!out) throw std::runtime_error("cannot write \"" + options.dump + "\"");
    }
    return threw ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    playtest::endOnTermination();
    playtest::Options options;
    try {
        options = playtest::parseOptions(argc, argv);
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "bunny-garden-playtest: %s\n", e.what());
        return 2;
    }
    try {
        return run(options);
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "bunny-garden-playtest: %s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
}
