// bunny-garden-editor FOLDER: the scene and prefab editor on the game's engine. Scenes, the prefab
// document and the physics materials are saved into FOLDER and read from it; the prefabs and
// materials saved there replace the program's own.
#include <stdlib.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <system_error>

#include "brenvale/BrenApp.h"
#include "brenvale/systems/EditorSystem.h"
#include "brenvale/utils/XMLOperations.h"
#include "editor/EditorApp.h"
#include "editor/EmbeddedOverlay.h"
#include "editor/ScenePicker.h"
#include "platform/host/EmbeddedFiles.h"
#include "platform/host/Host.h"
#include "platform/ui/Gui.h"

namespace fs = std::filesystem;
using brenvale::utils::XMLOperations;

namespace {

// The saves of test plays: the player's own progress is never touched.
struct TemporaryFolder {
    fs::path path;
    TemporaryFolder() {
        std::string pattern = (fs::temp_directory_path() / "bunny-garden-editor-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        path = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bunny-garden-editor FOLDER\n");
        return 2;
    }
    try {
        const fs::path folder = argv[1];
        fs::create_directories(folder);
        XMLOperations::setDocumentFolder(folder);
        XMLOperations::setSaving(true);
        editor::EmbeddedOverlay overlay(embeddedGameFiles());
        overlay.install(XMLOperations::documentFolder());
        XMLOperations::savedSignal().add(
            &overlay, [&](const std::string&) { overlay.install(XMLOperations::documentFolder()); });

        const TemporaryFolder saves;
        platform::host::Host host(editor::EditorApp::hostOptions());
        editor::EditorApp app(host, (saves.path / "saves.db").string());
        // After the application: the kit's actions then run after each frame's tick.
        platform::ui::Gui gui(host, *brenvale::BrenApp::context);
        brenvale::systems::EditorSystem::gui = &gui;
        editor::ScenePicker picker(gui);
        XMLOperations::setPicker([&](XMLOperations::OnPicked onLoad, XMLOperations::OnCancel onCancel) {
            picker.pick(std::move(onLoad), std::move(onCancel));
        });
        host.run();
        XMLOperations::setPicker({});
        brenvale::systems::EditorSystem::gui = nullptr;
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
}
