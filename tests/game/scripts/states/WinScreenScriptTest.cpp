// The level win screen's script on the embedded win scene with the script added.
#include "game/scripts/states/WinScreenScript.h"

#include <gtest/gtest.h>

#include "../../GameAppFixture.h"
#include "brenvale/components/Animation.h"
#include "brenvale/components/Behaviour.h"
#include "brenvale/components/Prefab.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/utils/GameConfig.h"
#include "brenvale/utils/XMLOperations.h"
#include "game/scripts/btn/ChangeGameStateBtnScript.h"
#include "platform/host/EmbeddedFiles.h"

namespace {

using brenvale::BrenApp;
using brenvale::components::SpriteRenderer;
using game::scripts::btn::ChangeGameStateBtnScript;
using game::scripts::btn::DefaultBtnScript;
using game_test::GameApp;

// The altered scene is registered once for the suite. Each test then calls win(), which sets the
// level's result before loading the scene, so that the script starts with that result.
class WinScreenScriptTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        app = new GameApp();
        // The embedded win screen, with the script that the game's own copy leaves out.
        std::string text(*platform::host::EmbeddedFiles::find("data/scenes/win_menu.xml"));
        // Puts the script's entity in front of the last closing tag. The 8 is the length of
        // "</level>", and the replacement text ends with the same tag, so the document stays well
        // formed.
        text.replace(text.rfind("</level>"), 8,
                     R"(<entity><component cclass="brenvale.components::Transform"/>
            <component cclass="brenvale.components::EditorProperties" id="sceneState"/>
            <component cclass="brenvale.components::Behaviour" script="scripts.states::WinScreenScript"/>
            </entity></level>)");
        GameApp::addScene("win_test", text);
    }
    static void TearDownTestSuite() {
        delete app;
        app = nullptr;
    }
    // The level just played: its rating, and whether it is the last of the levels.
    static void win(int32_t rating, bool last) {
        auto& level = BrenApp::config->levelStats();
        level.set("rating", rating);
        // Level numbers count from 0, so the last one is numLevels() - 1; any other case uses
        // level 0.
        level.set("num", static_cast<int32_t>(last ? BrenApp::config->numLevels() - 1 : 0));
        app->app->changeState("menu");
        app->app->loadSceneFile("win_test");
        app->frames(75);  // every pop-in and the background's fade
    }
    static double alpha(const std::string& id) { return GameApp::byId(id)->get<SpriteRenderer>()->alpha; }
    static std::string label(const std::string& id) {
        return GameApp::byId(id)->get<brenvale::components::Animation>()->animatorState->label;
    }
    // Gives null when the entity's script is of another type, so callers check the result before
    // using it.
    template <class Script>
    static std::shared_ptr<Script> scriptOf(const std::string& id) {
        return std::dynamic_pointer_cast<Script>(
            GameApp::byId(id)->get<brenvale::components::Behaviour>()->script_class());
    }

    static inline GameApp* app = nullptr;
};

// Tiles are 90 units wide and high. Nine across make 810 and six down make 540, just enough for
// the 800 by 500 area; one column or row fewer would make only 720 or 450.
TEST_F(WinScreenScriptTest, ABackgroundOfTilesFadesInOverTheWholeRenderArea) {
    win(1, false);
    int tiles = 0;
    double right = 0, bottom = 0;
    for (const auto& e : BrenApp::engine->entities()) {
        const auto prefab = e->get<brenvale::components::Prefab>();
        // The scene has other entities too, so only those made from the tile prefab count.
        if (!prefab || prefab->name != game::scripts::states::WinScreenScript::kTilePrefab) continue;
        ++tiles;
        EXPECT_DOUBLE_EQ(e->get<SpriteRenderer>()->alpha, 1);
        const auto t = e->get<brenvale::components::Transform>();
        right = std::max(right, t->x + 90);
        bottom = std::max(bottom, t->y + 90);
    }
    EXPECT_EQ(tiles, 9 * 6);
    EXPECT_GE(right, 800);
    EXPECT_GE(bottom, 500);
}

// The perfect rating is 1, not the highest number. Ratings 2 and 0 both give the "gold" mascot and
// hide the three pictures, while the mascot itself and the buttons show for each rating.
TEST_F(WinScreenScriptTest, OnlyAPerfectRatingShowsItsPicturesAndTheMascotCheersForIt) {
    struct Case {
        int32_t rating;
        const char* mascot;
        double pictures;
    };
    for (const Case& c : {Case{1, "idle", 1}, Case{2, "gold", 0}, Case{0, "gold", 0}}) {
        SCOPED_TRACE(c.rating);
        win(c.rating, false);
        EXPECT_EQ(label("cat"), c.mascot);
        for (const char* id : {"star", "catch_it", "for_perfect"})
            EXPECT_DOUBLE_EQ(alpha(id), c.pictures) << id;
        for (const char* id : {"cat", "replayBut", "moreBut", "nextBut"})
            EXPECT_DOUBLE_EQ(alpha(id), 1) << id;
    }
}

TEST_F(WinScreenScriptTest, AfterTheLastLevelMoreLeadsBackToTheLevelSelectAndNextIsAPlainButton) {
    win(1, true);
    // The rating is 1 here too, which gave "idle" for an ordinary level, so being the last level
    // takes precedence in choosing the mascot's animation.
    EXPECT_EQ(label("cat"), "end");
    const auto more = scriptOf<ChangeGameStateBtnScript>("moreBut");
    ASSERT_TRUE(more);
    EXPECT_EQ(more->state, "menu");
    EXPECT_EQ(more->file, "levels_menu");
    EXPECT_EQ(GameApp::byId("moreBut")->get<SpriteRenderer>()->drawable->asset, "butExit");
    const auto next = scriptOf<DefaultBtnScript>("nextBut");
    ASSERT_TRUE(next);
    // The cast to DefaultBtnScript also succeeds for types derived from it, so this second cast is
    // needed to show that the button no longer changes the scene.
    EXPECT_FALSE(std::dynamic_pointer_cast<ChangeGameStateBtnScript>(next));
    EXPECT_EQ(GameApp::byId("nextBut")->get<SpriteRenderer>()->drawable->asset, "butMoreBig");

    const auto t = GameApp::byId("moreBut")->get<brenvale::components::Transform>();
    // Taps wherever the scene has placed the button, then lets the press and the scene change run,
    // to show that the new target is really followed and not just stored in the script.
    app->tap(t->x, t->y);
    app->frames(40);
    EXPECT_EQ(BrenApp::config->curXMLfile, "levels_menu");
}

}  // namespace
