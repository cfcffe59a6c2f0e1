// The small button scripts in a running game: screen changes and the sound state.
#include <gtest/gtest.h>

#include "../../GameAppFixture.h"
#include "brenvale/components/Behaviour.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/systems/SoundSystem.h"
#include "brenvale/utils/GameConfig.h"
#include "game/scripts/btn/ChangeGameStateBtnScript.h"

namespace {

using brenvale::BrenApp;
using brenvale::systems::SoundSystem;
using game_test::GameApp;

// One button at the centre of the stage with the given script, under a camera.
std::string buttonScene(const std::string& script, const std::string& fields = "",
                        const std::string& drawable = "butNext") {
    // The raw string is cut open three times, for the asset, the script and the fields. The fields
    // land inside the Behaviour element as ready-made attributes, so a caller writes its own names
    // and quotes, as in state="menu" file="shop_menu".
    return R"(<level>
        <entity><component cclass="brenvale.components::Transform" x="0" y="0"/>
                <component cclass="brenvale.components::Viewport"/>
                <component cclass="brenvale.components::EditorProperties"/></entity>
        <entity><component cclass="brenvale.components::Transform" x="400" y="250"/>
                <component cclass="brenvale.components::SpriteRenderer" drawable="{asset:')" +
           drawable + R"('}" layer="5"/>
                <component cclass="brenvale.components::EditorProperties" id="button"/>
                <component cclass="components.ui::Clickable"/>
                <component cclass="components.gui::Button"/>
                <component cclass="brenvale.components::Behaviour" script=")" +
           script + "\" " + fields + R"(/></entity>
    </level>)";
}

class ButtonScriptsTest : public ::testing::Test {
protected:
    // One game serves the whole suite, so what a test changes in global state, such as the sound
    // state, is still there for the next one.
    static void SetUpTestSuite() { app = new GameApp(); }
    static void TearDownTestSuite() {
        delete app;
        app = nullptr;
    }
    // Shows the scene as the current screen, as a screen change would.
    static void show(const std::string& name) {
        // Each case starts in the state "menu", which is what a refused press must leave behind.
        app->app->changeState("menu");
        app->app->loadSceneFile(name);
        app->frames(1);
    }

    static inline GameApp* app = nullptr;
};

// A change needs both a state and a file. The shop is refused only when the button stands on
// title_menu; the same button elsewhere opens it, and the title still lets a day start.
TEST_F(ButtonScriptsTest, AStateButtonChangesTheScreenUnlessItLacksATargetOrAsksTheShopFromTheTitle) {
    struct Case {
        const char* name;
        const char* state;
        const char* file;
        const char* from;  // the scene the button is on
        bool changes;
    };
    const Case cases[] = {
        {"no state", "", "level0", "elsewhere", false},
        {"no scene", "level", "", "elsewhere", false},
        {"the shop from the title", "menu", "shop_menu", "title_menu", false},
        {"the shop from elsewhere", "menu", "shop_menu", "elsewhere", true},
        {"a day from the title", "level", "level0", "title_menu", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The scene is registered under the name in from, so while the button is pressed
        // curXMLfile holds that name. This is how a case puts its button on "title_menu" without
        // the real title scene.
        GameApp::addScene(c.from,
                          buttonScene("scripts.btn::ChangeGameStateBtnScript",
                                      std::string("state=\"") + c.state + "\" file=\"" + c.file + "\""));
        show(c.from);
        app->tap(400, 250);
        app->frames(40);  // the press, then a whole screen change
        // In both shop cases the state reads "menu" whether or not the press worked, so there only
        // the file name tells a change from a refusal.
        EXPECT_EQ(BrenApp::config->curXMLfile, c.changes ? c.file : c.from);
        EXPECT_EQ(app->app->state(), c.changes ? c.state : "menu");
    }
}

TEST_F(ButtonScriptsTest, TheSoundButtonCyclesTheStatesAndEveryFaceFollows) {
    GameApp::addScene("sound_test", buttonScene("scripts.btn::SoundStateBtnScript", "", "butSound"));
    show("sound_test");
    // The button is looked up at each call because show() loads a new scene with a new button; a
    // pointer kept from the first would be stale.
    auto face = [] {
        return GameApp::byId("button")->get<brenvale::components::SpriteRenderer>()->drawable->asset;
    };
    ASSERT_EQ(SoundSystem::state(), 0);
    EXPECT_EQ(face(), "butSoundstate0");
    // Three taps walk the whole cycle from 0 and back to it. State 1 mutes the music alone, state
    // 2 the sounds as well, and 0 neither.
    for (const int expected : {1, 2, 0}) {
        SCOPED_TRACE(expected);
        app->tap(400, 250);
        app->frames(10);
        EXPECT_EQ(SoundSystem::state(), expected);
        EXPECT_EQ(SoundSystem::musicMuted(), expected >= 1);
        EXPECT_EQ(SoundSystem::soundsMuted(), expected == 2);
        EXPECT_EQ(face(), "butSoundstate" + std::to_string(expected));
    }
    // A sound button on the next screen shows the state as it enters.
    app->tap(400, 250);
    app->frames(10);
    // The scene's own drawable is the plain butSound, so the face butSoundstate1 can only come
    // from the state that outlived the first screen.
    show("sound_test");
    EXPECT_EQ(face(), "butSoundstate1");
    // Two steps take the shared state from 1 through 2 back to 0, where the next test expects to
    // begin.
    SoundSystem::toggle();
    SoundSystem::toggle();
    EXPECT_EQ(SoundSystem::state(), 0);
}

// The scene falls back to the drawable butNext, which has no face per sound state. The step from 0
// to 1 must still happen, with the asset name left as it was.
TEST_F(ButtonScriptsTest, ASoundButtonWithoutItsClipKeepsItsFaceAndStillSteps) {
    GameApp::addScene("plain_sound", buttonScene("scripts.btn::SoundStateBtnScript"));
    show("plain_sound");
    app->tap(400, 250);
    app->frames(10);
    EXPECT_EQ(SoundSystem::state(), 1);
    EXPECT_EQ(GameApp::byId("button")->get<brenvale::components::SpriteRenderer>()->drawable->asset,
              "butNext");
    SoundSystem::toggle();
    SoundSystem::toggle();
}

}  // namespace
