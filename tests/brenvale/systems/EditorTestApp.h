/*
 * Builds an application for tests on a given host and save path, and adds its systems on each
 * state change. The constructor hands init a callback that enters "editor" and only then sets the
 * flag behind started(). A test can therefore wait for that flag before it touches the editor's
 * systems.
 */
#pragma once

#include <memory>
#include <string>

#include "brenvale/BrenApp.h"
#include "brenvale/systems/EditorSystem.h"
#include "brenvale/systems/InputSystem.h"
#include "brenvale/systems/SpriteRendererSystem.h"
#include "brenvale/systems/SystemPriorities.h"
#include "brenvale/systems/ViewportControlsSystem.h"
#include "platform/host/Host.h"

namespace editor_test {

// The engine with input, sprites and, in the state "editor", the editor and its camera.
class EditorTestApp : public brenvale::BrenApp {
public:
    // Escape is the editor's deselect key, not the phone's back key.
    static platform::host::HostOptions hostOptions() { return {.escapeIsBack = false}; }
    EditorTestApp(platform::host::Host& host, const std::string& saves) : BrenApp(host, saves) {
        init([this] {
            changeState("editor");
            started_ = true;
        });
    }
    void changeState(const std::string& state) override {
        // The base call comes first, so the systems below join the engine as that call leaves it.
        BrenApp::changeState(state);
        engine->addSystem(std::make_shared<brenvale::systems::InputSystem>(container, config),
                          brenvale::systems::SystemPriorities::preUpdate);
        engine->addSystem(std::make_shared<brenvale::systems::SpriteRendererSystem>(),
                          brenvale::systems::SystemPriorities::render);
        // A state other than "editor" stops here with two systems, input and sprites; "editor"
        // goes on to four.
        if (state != "editor") return;
        engine->addSystem(std::make_shared<brenvale::systems::EditorSystem>(engine, container, assetManager,
                                                                            prefabManager, config),
                          brenvale::systems::SystemPriorities::update);
        engine->addSystem(std::make_shared<brenvale::systems::ViewportControlsSystem>(),
                          brenvale::systems::SystemPriorities::render);
    }
    bool started() const { return started_; }

private:
    bool started_ = false;
};

}  // namespace editor_test
