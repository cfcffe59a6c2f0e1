#include "editor/EditorApp.h"

#include "brenvale/systems/EditorSystem.h"
#include "brenvale/systems/SystemPriorities.h"
#include "brenvale/systems/ViewportControlsSystem.h"
#include "brenvale/utils/DataOperations.h"

namespace editor {

using brenvale::systems::SystemPriorities;

platform::host::HostOptions EditorApp::hostOptions() {
    return {.title = "Bunny Garden Defence editor",
            .width = windowWidth,
            .height = stageHeight,
            .escapeIsBack = false};
}

EditorApp::EditorApp(platform::host::Host& container, std::string savesFile)
    : App(container, std::move(savesFile), Start{"editor", ""},
          platform::host::Size{stageWidth, stageHeight}) {}

void EditorApp::changeState(const std::string& state) {
    App::changeState(state);
    if (state != "editor") return;
    // After input, so that a drag follows this frame's pointer; the camera draws after the sprite
    // lists are built; the components' editing overlays draw before that frame is presented.
    engine->addSystem(std::make_shared<brenvale::systems::EditorSystem>(engine, container, assetManager,
                                                                        prefabManager, config),
                      SystemPriorities::update);
    engine->addSystem(std::make_shared<brenvale::systems::ViewportControlsSystem>(),
                      SystemPriorities::render);
    for (const auto& [key, systems] : brenvale::utils::DataOperations::systems())
        if (systems.editingSystem) engine->addSystem(systems.editingSystem(), SystemPriorities::preRender);
}

}  // namespace editor
