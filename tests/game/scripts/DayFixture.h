#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../GameAppFixture.h"
#include "brenvale/components/Behaviour.h"
#include "brenvale/components/Prefab.h"
#include "brenvale/components/Transform.h"
#include "brenvale/utils/GameConfig.h"
#include "brenvale/utils/PrefabManager.h"
#include "game/DayStatus.h"
#include "game/PlayerRecord.h"
#include "game/scripts/PlayerBunny.h"
#include "game/scripts/states/LevelStateScript.h"
#include "platform/reflect/Record.h"

namespace day_test {

using brenvale::BrenApp;
using brenvale::EntityPtr;
using game::DayStatus;
using game::PlayerRecord;
using game::scripts::PlayerBunny;
using game::scripts::states::LevelStateScript;
using game_test::GameApp;

// The game with one application for the whole suite; each test plays a day of "level0" from a
// player record of its own.
class DayTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { app = new GameApp(); }
    static void TearDownTestSuite() {
        delete app;
        app = nullptr;
    }

    static PlayerRecord player() { return PlayerRecord(BrenApp::config->playerStats()); }
    static DayStatus status() { return DayStatus(*BrenApp::config->gameConfig); }
    static LevelStateScript& day() { return *LevelStateScript::instance; }

    // A fresh player record changed by `edit`, then "level0" loaded in the day's state with its
    // heads-up display on top.
    static void startDay(const std::function<void(PlayerRecord&)>& edit = {}) {
        BrenApp::config->resetGameStatsSaves();
        PlayerRecord record = player();
        if (edit) edit(record);
        app->app->changeState("level");
        app->app->loadSceneFile("level0");
        ASSERT_NE(LevelStateScript::instance, nullptr);
        // The display loads on the next tween update, and the banner starts with it.
        ASSERT_GE(framesUntil([] { return day().getState() == "begin"; }, 5), 0);
    }
    // Plays until the day is in play (waves started, the bunny standing), pressing the unlock
    // panel's button when it shows.
    static void playUntilIdle(int limit = 2000) {
        for (int i = 0; i < limit; ++i) {
            if (day().getState() == "presentUnlock") continueUnlock();
            if (day().getState() == "idle" && PlayerBunny::instance &&
                PlayerBunny::instance->getState() == "idle")
                return;
            app->frames(1);
        }
        FAIL() << "the day never came into play; it is in " << day().getState();
    }
    static void continueUnlock() {
        const auto& items = day().hudItems();
        const auto button = items.find("desc_btn");
        ASSERT_NE(button, items.end());
        const auto t = button->second.entity->get<brenvale::components::Transform>();
        app->tap(t->x, t->y);
    }
    // Frames until the predicate holds; the number of frames run, or -1 past the limit.
    static int framesUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return i;
            app->frames(1);
        }
        return done() ? limit : -1;
    }
    static std::vector<EntityPtr> withPrefab(const std::string& name) {
        std::vector<EntityPtr> out;
        for (const auto& e : BrenApp::engine->entities())
            if (const auto p = e->get<brenvale::components::Prefab>(); p && p->name == name) out.push_back(e);
        return out;
    }
    template <class Script>
    static std::shared_ptr<Script> scriptOf(const EntityPtr& e) {
        const auto b = e ? e->get<brenvale::components::Behaviour>() : nullptr;
        return b ? std::dynamic_pointer_cast<Script>(b->script_class()) : nullptr;
    }
    static double x(const EntityPtr& e) { return e->get<brenvale::components::Transform>()->x; }
    static double y(const EntityPtr& e) { return e->get<brenvale::components::Transform>()->y; }

    static inline GameApp* app = nullptr;
};

}  // namespace day_test
