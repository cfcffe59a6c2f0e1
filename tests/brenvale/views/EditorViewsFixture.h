/*
 * Gives the editor's window tests a running application and short ways to its parts. The harness
 * member starts with each test, and the accessors then search the global engine for the entity
 * carrying a telling component, so they work only while the harness lives.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "brenvale/BrenApp.h"
#include "brenvale/components/EditorPanel.h"
#include "brenvale/components/EditorProperties.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "brenvale/components/ViewportControls.h"
#include "brenvale/systems/EditorTestApp.h"
#include "support/AppHarness.h"

namespace editor_test {

// The engine in the editor state, with its panel entity, its camera and the editor system, for tests
// of the editor's windows.
class EditorViewsFixture : public ::testing::Test {
protected:
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;

    // Skips empty entries and throws if no entity matches, which ends the test with a message
    // instead of handing out a bad reference.
    brenvale::components::EditorPanel& panel() {
        for (const auto& e : brenvale::BrenApp::engine->entities())
            if (e && e->has<brenvale::components::EditorPanel>())
                return *e->get<brenvale::components::EditorPanel>();
        throw std::logic_error("no panel");
    }
    // The camera entity is recognised by its ViewportControls, but what comes back is its
    // Transform, so writing to the result moves the camera.
    brenvale::components::Transform& camera() {
        for (const auto& e : brenvale::BrenApp::engine->entities())
            if (e && e->has<brenvale::components::ViewportControls>())
                return *e->get<brenvale::components::Transform>();
        throw std::logic_error("no editor camera");
    }
    brenvale::systems::EditorSystem& editor() {
        return *brenvale::BrenApp::engine->getSystem<brenvale::systems::EditorSystem>();
    }
    // An entity as the editor makes one, in the engine.
    EntityPtr entity() {
        // The entity joins the engine but is not selected; a test that needs a selection makes it
        // itself.
        auto e = std::make_shared<platform::ecs::Entity>();
        e->add(std::make_shared<brenvale::components::Transform>());
        e->add(std::make_shared<brenvale::components::SpriteRenderer>());
        e->add(std::make_shared<brenvale::components::EditorProperties>());
        brenvale::BrenApp::engine->addEntity(e);
        return e;
    }

    support::AppHarness<EditorTestApp> harness;
};

}  // namespace editor_test
