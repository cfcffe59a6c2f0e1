#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include <pugixml.hpp>

#include "brenvale/BrenApp.h"
#include "brenvale/components/EditorProperties.h"
#include "brenvale/systems/SoundSystem.h"
#include "brenvale/utils/XMLOperations.h"
#include "game/App.h"
#include "platform/host/EmbeddedFiles.h"
#include "platform/host/HeadlessHost.h"
#include "platform/store/TempDir.h"

namespace game_test {

using brenvale::BrenApp;
using brenvale::EntityPtr;

// The game's application on a headless host with saves of its own, past its loading frames.
class GameApp {
public:
    explicit GameApp(std::optional<game::App::Start> start = {}) {
        platform::host::EmbeddedFiles::install(embeddedGameFiles());
        soundsBefore = brenvale::systems::SoundSystem::playLog().entries().size();
        host = platform::host::testing::headlessHost();
        app = std::make_unique<game::App>(*host, (saves.path() / "saves.db").string(), std::move(start));
        for (int i = 0; i < 1000 && !app->started(); ++i) host->runFrames(1);
        EXPECT_TRUE(app->started());
    }
    ~GameApp() {
        app.reset();
        host.reset();
    }

    void frames(int count) { host->runFrames(count); }
    // A touch of the main pointer that lasts two frames, as the play-test driver taps.
    void tap(double x, double y) {
        host->injectTouchDown(0, x, y);
        frames(2);
        host->injectTouchUp(0);
        frames(1);
    }
    // Registers the document under the name, for loads by name.
    static void addScene(const std::string& name, const std::string& text) {
        auto doc = std::make_shared<pugi::xml_document>();
        ASSERT_TRUE(brenvale::utils::XMLOperations::parse(text, *doc)) << name;
        BrenApp::xmls[name] = std::move(doc);
    }
    // The first entity in the engine with that editor id, or null.
    static EntityPtr byId(const std::string& id) {
        for (const auto& e : BrenApp::engine->entities())
            if (const auto p = e->get<brenvale::components::EditorProperties>(); p && p->id == id) return e;
        return nullptr;
    }

    // The sounds played before this application started.
    size_t soundsBefore = 0;
    platform::store::test::TempDir saves;
    std::unique_ptr<platform::host::Host> host;
    std::unique_ptr<game::App> app;
};

}  // namespace game_test
