#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../GameAppFixture.h"
#include "brenvale/components/Behaviour.h"
#include "brenvale/components/DynamicText.h"
#include "brenvale/components/Transform.h"
#include "brenvale/utils/GameConfig.h"
#include "game/PlayerRecord.h"
#include "game/components/Parent.h"
#include "game/components/ui/Clickable.h"
#include "game/scripts/ShopButton.h"

namespace game_test {

// The game's shop scene over a fresh saved record, in a running game.
class ShopTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { app = new GameApp(); }
    static void TearDownTestSuite() {
        delete app;
        app = nullptr;
    }
    // Every test starts from the start record, saved.
    void SetUp() override { BrenApp::config->resetGameStatsSaves(); }

    static game::PlayerRecord player() { return game::PlayerRecord(BrenApp::config->playerStats()); }

    // Enters the shop as a screen change does and lets its script take the first tick.
    static void openShop() {
        app->app->changeState("menu");
        app->app->loadSceneFile("shop_menu");
        app->frames(2);
    }

    template <class Script>
    static std::shared_ptr<Script> scriptOf(const std::string& id) {
        const auto e = GameApp::byId(id);
        const auto behaviour = e ? e->get<brenvale::components::Behaviour>() : nullptr;
        return behaviour ? std::dynamic_pointer_cast<Script>(behaviour->script_class()) : nullptr;
    }
    static std::shared_ptr<game::scripts::ShopButton> button(const std::string& id) {
        return scriptOf<game::scripts::ShopButton>(id);
    }
    static std::string clickState(const std::string& id) {
        return GameApp::byId(id)->get<game::components::ui::Clickable>()->state;
    }
    static EntityPtr child(const std::string& id, const std::string& childId) {
        const auto& children = button(id)->children();
        const auto found = children.find(childId);
        return found == children.end() ? nullptr : found->second;
    }
    static double childAlpha(const std::string& id, const std::string& childId) {
        return child(id, childId)->get<game::components::Parent>()->dAlpha;
    }
    static std::string priceText(const std::string& id) {
        return child(id, "coins")->get<brenvale::components::DynamicText>()->text();
    }
    // A tap on the button's middle, then time for its press to act.
    static void press(const std::string& id, int framesAfter = 12) {
        const auto t = GameApp::byId(id)->get<brenvale::components::Transform>();
        app->tap(t->x, t->y);
        app->frames(framesAfter);
    }

    static inline GameApp* app = nullptr;
};

}  // namespace game_test
