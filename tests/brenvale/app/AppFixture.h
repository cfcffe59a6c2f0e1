#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "brenvale/BrenApp.h"
#include "brenvale/systems/BehaviourSystem.h"
#include "brenvale/utils/GameConfig.h"
#include "support/AppHarness.h"

namespace app_test {

using brenvale::BrenApp;
using brenvale::EntityPtr;

// The least application the engine runs: the script system in every state, and a start
// callback that only notes that loading has ended.
class TestApp : public BrenApp {
public:
    TestApp(platform::host::Host& host, const std::string& saves) : BrenApp(host, saves) {
        init([this] { started_ = true; });
    }
    void changeState(const std::string& state) override {
        BrenApp::changeState(state);
        engine->addSystem(std::make_shared<brenvale::systems::BehaviourSystem>(), 3);
    }
    bool started() const { return started_; }

private:
    bool started_ = false;
};

// A running application on a headless host, past its loading frames, in the state "test".
class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness = std::make_unique<support::AppHarness<TestApp>>();
        app = harness->app.get();
        host = harness->host.get();
        ASSERT_TRUE(app->started());
        app->changeState("test");
    }
    void TearDown() override { harness.reset(); }

    EntityPtr addEntity(const std::string& name) {
        auto e = std::make_shared<platform::ecs::Entity>(name);
        BrenApp::engine->addEntity(e);
        return e;
    }

    std::unique_ptr<support::AppHarness<TestApp>> harness;
    TestApp* app = nullptr;
    platform::host::Host* host = nullptr;
};

}  // namespace app_test
