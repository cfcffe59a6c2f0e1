/*
 * Checks that clearing the engine sends pooled entities back to their pool. Six precached crates
 * are built, all are moved into the engine, and clearEngine must leave the engine empty and the
 * pool full.
 */
#include <gtest/gtest.h>

#include "brenvale/BrenApp.h"
#include "brenvale/EngineRegistrations.h"
#include "brenvale/utils/AssetManager.h"
#include "brenvale/utils/DataOperations.h"
#include "brenvale/utils/PrefabManager.h"
#include "platform/ecs/Engine.h"
#include "support/RunState.h"

namespace {

using brenvale::BrenApp;
using brenvale::utils::DataOperations;

TEST(ClearEngine, EveryPooledInstanceGoesBackToItsPool) {
    const support::RunStateScope runState;
    brenvale::registerEngineClasses();
    BrenApp::engine = std::make_shared<platform::ecs::Engine>();
    BrenApp::prefabManager = std::make_shared<brenvale::utils::PrefabManager>();
    platform::ecs::Signal<> frame;
    bool built = false;
    // Building is driven by the frame signal, so the loop below dispatches frames until the last
    // callback reports the end.
    BrenApp::prefabManager->init(R"(<prefabs><prefab>
        <component cclass="brenvale.components::Prefab" name="crate" precache="6"/>
        <component cclass="brenvale.components::Transform"/></prefab></prefabs>)",
                                 frame, {}, [&] { built = true; });
    while (!built) frame.dispatch();
    auto& pools = BrenApp::prefabManager->pool();
    // lastID is the index of the last ready instance: 5 means six are ready, -1 means none.
    ASSERT_EQ(pools.at("crate").lastID, 5);

    for (int i = 0; i < 6; ++i) BrenApp::engine->addEntity(BrenApp::prefabManager->getFromPool("crate"));
    EXPECT_EQ(pools.at("crate").lastID, -1);
    DataOperations::clearEngine(*BrenApp::engine);
    EXPECT_EQ(BrenApp::engine->numEntities(), 0u);
    EXPECT_EQ(pools.at("crate").lastID, 5);  // all six are ready again, none dropped

    // These are static members that would outlive the test, so they are released here.
    BrenApp::prefabManager.reset();
    BrenApp::engine.reset();
}

}  // namespace
