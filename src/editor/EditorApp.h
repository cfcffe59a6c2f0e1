#pragma once

#include <string>

#include "game/App.h"
#include "platform/host/Host.h"

namespace editor {

// The editor's application: the game's application on the same engine, started in the state
// "editor", which adds the editor's systems to the five that state has in the game. Its window
// holds the 800 by 500 stage at the top-left and the editor's two windows to the right of it.
class EditorApp : public game::App {
public:
    static constexpr int stageWidth = 800;
    static constexpr int stageHeight = 500;
    // The stage, the editor window and the prefab window side by side.
    static constexpr int windowWidth = stageWidth + 250 + 235;

    // The editor's window: Escape deselects here, it is no back key.
    static platform::host::HostOptions hostOptions();

    EditorApp(platform::host::Host& container, std::string savesFile);

    void changeState(const std::string& state) override;
};

}  // namespace editor
