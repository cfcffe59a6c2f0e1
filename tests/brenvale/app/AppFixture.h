#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "brenvale/BrenApp.h"
#include "brenvale/systems/BehaviourSystem.h"
#include "brenvale/utils/GameConfig.h"
#include "platform/host/EmbeddedFiles.h"
#include "platform/host/HeadlessHost.h"

namespace app_test {

using brenvale::BrenApp;
using brenvale::EntityPtr;

// The least application the engine runs: the script system in every state, and a start
// callback that only notes that loading has ended.
class TestApp : public BrenApp {
public:
    TestApp(platform::host::Host& host, const std::string& saves) : BrenApp(host, saves) {
        init([this] { started = true; });
    }
    void changeState(const std::string& state) override {
        BrenApp::changeState(state);
        engine->addSystem(std::make_shared<brenvale::systems::BehaviourSystem>(), 3);
    }
    bool started = false;
};

// A running application on a headless host, past its loading frames, in the state "test".
class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::host::EmbeddedFiles::install(embeddedGameFiles());
        saves = std::filesystem::temp_directory_path() /
                ("brenvale-app-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(saves);
        host = platform::host::testing::headlessHost();
        app = std::make_unique<TestApp>(*host, (saves / "saves.db").string());
        for (int i = 0; i < 1000 && !app->started; ++i) host->runFrames(1);
        ASSERT_TRUE(app->started);
        app->changeState("test");
    }
    void TearDown() override {
        app.reset();
        host.reset();
        std::filesystem::remove_all(saves);
    }

    EntityPtr addEntity(const std::string& name) {
        auto e = std::make_shared<platform::ecs::Entity>(name);
        BrenApp::engine->addEntity(e);
        return e;
    }

    std::filesystem::path saves;
    std::unique_ptr<platform::host::Host> host;
    std::unique_ptr<TestApp> app;
};

}  // namespace app_test
