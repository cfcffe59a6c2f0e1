// The gadgets' demonstration scenes load whole and run: every prefab they name exists (a name
// without one would silently skip its entity) and a few seconds of play raise no error.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>

#include "GameAppFixture.h"
#include "brenvale/components/Prefab.h"
#include "brenvale/utils/PrefabManager.h"

namespace {

using game_test::GameApp;

TEST(GadgetScenes, EveryDemonstrationSceneLoadsWholeAndRuns) {
    GameApp app;
    for (int level = 1; level <= 8; ++level) {
        const std::string name = "level" + std::to_string(level);
        SCOPED_TRACE(name);
        const auto& doc = *brenvale::BrenApp::xmls.at(name);
        int entities = 0;
        for (const pugi::xml_node& entity : doc.document_element().children("entity")) {
            ++entities;
            const auto prefab =
                entity.find_child_by_attribute("component", "cclass", "brenvale.components::Prefab");
            if (prefab) {
                EXPECT_TRUE(brenvale::BrenApp::prefabManager->templateOf(prefab.attribute("name").value()))
                    << prefab.attribute("name").value();
            }
        }
        EXPECT_GT(entities, 10);
        app.app->changeState("level");
        app.app->loadSceneFile(name);
        // The input entity, the scene's entities, and what the gadgets add (heads, air columns).
        EXPECT_GT(brenvale::BrenApp::engine->numEntities(), static_cast<size_t>(entities));
        app.frames(30);
    }
}

}  // namespace
