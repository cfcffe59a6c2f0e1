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
#include "support/AppHarness.h"

namespace game_test {

using brenvale::BrenApp;
using brenvale::EntityPtr;

// The sounds played before the application starts: its start plays the music.
struct SoundsBefore {
    const size_t soundsBefore = brenvale::systems::SoundSystem::playLog().entries().size();
};

// The game's application on a headless host with saves of its own, past its loading frames.
class GameApp : public SoundsBefore, public support::AppHarness<game::App> {
public:
    explicit GameApp(std::optional<game::App::Start> start = {}) : AppHarness(std::move(start)) {}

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
};

}  // namespace game_test
