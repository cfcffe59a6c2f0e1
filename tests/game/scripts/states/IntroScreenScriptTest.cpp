// The picture stories: pictures popping in one after another, hurried and left by Next.
#include "game/scripts/states/IntroScreenScript.h"

#include <gtest/gtest.h>

#include "../../GameAppFixture.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/utils/GameConfig.h"

namespace {

using brenvale::BrenApp;
using game_test::GameApp;

// The same place as the butNext in story(), so next() works on the intro and on the scenes built
// here.
constexpr double kNext[] = {750, 447};

class IntroScreenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { app = new GameApp(); }
    static void TearDownTestSuite() {
        delete app;
        app = nullptr;
    }

    static void show(const std::string& scene) {
        app->app->changeState("menu");
        app->app->loadSceneFile(scene);
        app->frames(1);
    }
    // The pictures that have begun to show.
    static int shown() {
        // Pictures are numbered from part0 without gaps, and the loop stops at the first id that
        // is missing. A picture counts as soon as its alpha leaves 0, so one that is still
        // appearing is included.
        int n = 0;
        for (int i = 0; const auto part = GameApp::byId("part" + std::to_string(i)); ++i)
            n += part->get<brenvale::components::SpriteRenderer>()->alpha > 0;
        return n;
    }
    static void next() { app->tap(kNext[0], kNext[1]); }
    // A story leading back to the title: the camera, the given pictures, Next and the script.
    static std::string story(const std::string& pictures) {
        // The pictures go in between the camera and the Next button. Leaving the story leads to
        // toState and toFile, here the title, which is how the tests below see that it was left.
        return R"(<level>
        <entity><component cclass="brenvale.components::Prefab" name="camera"/></entity>)" +
               pictures + R"(
        <entity><component cclass="brenvale.components::Prefab" name="butNext"/>
                <component cclass="brenvale.components::Transform" x="750" y="447"/>
                <component cclass="brenvale.components::Behaviour" script="scripts.btn::DefaultBtnScript"/></entity>
        <entity><component cclass="brenvale.components::Prefab" name="sceneState"/>
                <component cclass="brenvale.components::Behaviour" script="scripts.states::IntroScreenScript"
                           toState="menu" toFile="title_menu"/></entity>
    </level>)";
    }

    static inline GameApp* app = nullptr;
};

TEST_F(IntroScreenTest, APictureEveryTwoSecondsThenTheStoryWaits) {
    show("intro_menu");
    app->frames(2);
    EXPECT_EQ(shown(), 1);
    // Together 2 s, or 60 frames at 1/30 s; the other five are slack.
    app->frames(65);  // 0.5 s of presentation and 1.5 s of pause
    EXPECT_EQ(shown(), 2);
    // Eight seconds would be enough for four more pictures, but the count stops at five because
    // the intro has no sixth.
    app->frames(60 * 4);
    EXPECT_EQ(shown(), 5);
    // Four more seconds without a press must not leave the screen; only Next does.
    app->frames(120);
    EXPECT_EQ(BrenApp::config->curXMLfile, "intro_menu");
}

TEST_F(IntroScreenTest, FourQuickPressesShowTheRestAndAFifthStartsTheFirstDay) {
    show("intro_menu");
    for (int press = 1; press <= 4; ++press) {
        next();
        app->frames(8);  // the press acts 9 frames after the touch, inside the 16-tick presentation
        EXPECT_EQ(shown(), press + 1) << press;
    }
    // With all five pictures begun there is nothing left to hurry, so this press leaves. The 30
    // frames cover the button's squeeze and the screen change.
    next();
    app->frames(30);
    EXPECT_EQ(app->app->state(), "level");
    EXPECT_EQ(BrenApp::config->curXMLfile, "level0");
}

TEST_F(IntroScreenTest, TheOutroLeadsBackToTheTitleAndItsMoreButtonOnlyPresses) {
    show("outro_menu");
    // If this button hurried the story, a second picture would be showing after the 30 frames; if
    // it led anywhere, the scene would have changed.
    app->tap(695, 401);  // "MORE"
    app->frames(30);
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(BrenApp::config->curXMLfile, "outro_menu");
    for (int press = 1; press <= 3; ++press) {
        // The outro has its Next at another place than kNext, so the tap is written out here.
        app->tap(35, 447);
        app->frames(8);
    }
    app->frames(30);
    EXPECT_EQ(app->app->state(), "menu");
    EXPECT_EQ(BrenApp::config->curXMLfile, "title_menu");
}

TEST_F(IntroScreenTest, APressDuringAPauseShowsTheNextPictureAtOnce) {
    show("intro_menu");
    // One second lies past the 0.5 s of presentation and well before the second picture is due at
    // 2 s.
    app->frames(30);  // the first picture is shown; the pause runs
    ASSERT_EQ(shown(), 1);
    next();
    app->frames(8);
    EXPECT_EQ(shown(), 2);
    app->frames(13);  // its own presentation, then a whole pause before the third
    EXPECT_EQ(shown(), 2);
    // The press starts a new round of about 60 frames. The third picture is therefore absent some
    // 21 frames after it and present some 71 frames after it.
    app->frames(50);
    EXPECT_EQ(shown(), 3);
}

TEST_F(IntroScreenTest, AGapInThePicturesEndsTheStoryThere) {
    // The scene has part0 and part2 but no part1. The script looks for the next number and takes
    // its absence as the end, so part2 is never reached.
    GameApp::addScene("gap", story(R"(
        <entity><component cclass="brenvale.components::Transform" x="200" y="200"/>
                <component cclass="brenvale.components::SpriteRenderer" drawable="{asset:'ui_intro1'}" layer="2"/>
                <component cclass="brenvale.components::EditorProperties" id="part0"/></entity>
        <entity><component cclass="brenvale.components::Transform" x="500" y="200"/>
                <component cclass="brenvale.components::SpriteRenderer" drawable="{asset:'ui_intro2'}" layer="2"/>
                <component cclass="brenvale.components::EditorProperties" id="part2"/></entity>)"));
    show("gap");
    // Five seconds, more than two full rounds, in which part2 would have appeared if the gap were
    // skipped.
    app->frames(150);
    EXPECT_EQ(GameApp::byId("part2")->get<brenvale::components::SpriteRenderer>()->alpha, 0);
    // One press is enough because part0 already counts as the last picture.
    next();
    app->frames(30);
    EXPECT_EQ(BrenApp::config->curXMLfile, "title_menu");
}

TEST_F(IntroScreenTest, AStoryWithoutPicturesIsLeftByTheFirstPress) {
    // Not even part0 exists, so the script has to cope with an empty list from its first tick and
    // still answer Next.
    GameApp::addScene("no_pictures", story(""));
    show("no_pictures");
    app->frames(20);
    next();
    app->frames(30);
    EXPECT_EQ(BrenApp::config->curXMLfile, "title_menu");
}

}  // namespace
