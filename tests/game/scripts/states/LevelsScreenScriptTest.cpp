// The level-select screen's script on a scene that carries it.
#include "game/scripts/states/LevelsScreenScript.h"

#include <gtest/gtest.h>

#include "../../GameAppFixture.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "brenvale/utils/GameConfig.h"
#include "game/components/gui/Button.h"

namespace {

using brenvale::BrenApp;
using brenvale::components::SpriteRenderer;
using game_test::GameApp;
using platform::reflect::Record;
using platform::reflect::Value;

// Assembles one button entity as scene XML. The id and caption go in unescaped, so both must be
// plain text without quotes or angle brackets. The caption is what decides a button's treatment in
// the test below, while the id serves only for looking the entity up.
std::string levelButton(const std::string& id, const std::string& caption, int x) {
    return R"(<entity><component cclass="brenvale.components::Transform" x=")" + std::to_string(x) +
           R"(" y="250"/>
        <component cclass="brenvale.components::SpriteRenderer" drawable="{asset:'buttonMain'}" layer="5"/>
        <component cclass="brenvale.components::EditorProperties" id=")" +
           id + R"("/>
        <component cclass="components.gui::Button" caption=")" +
           caption + R"("/></entity>)";
}

// Makes a level entry with the three fields rating, num and score. The test appends entries so
// that num equals the index: num 2 lands at index 2 and num 3 at index 3.
Value levelRecord(int32_t num, int32_t rating) {
    auto record = std::make_shared<Record>();
    record->set("rating", rating);
    record->set("num", num);
    record->set("score", int32_t{0});
    return Value(record);
}

// Seven buttons stand on one scene. Captions 1, 2 and 3 match a level record and get dressed. The
// empty caption, "0", "9" (past the four records) and the word "two" must leave their buttons as
// the scene file made them.
TEST(LevelsScreenScript, DressesEachNumberedLevelButtonWithItsRatingAndLeavesTheOthers) {
    GameApp app;
    auto& levels = BrenApp::config->levelsStats();
    ASSERT_EQ(levels.size(), 2u);
    // Pins the starting value, so that the 0 found after the first frame is known to be the
    // script's own change from -1.
    ASSERT_EQ(levels[1].record().get("rating").toNumber(), -1);
    // Both records go in before the scene loads, so they are there when its script starts. Level 2
    // keeps rating -1 and stays locked, which shows as half alpha, while level 3 is rated and
    // shows in full.
    levels.push_back(levelRecord(2, -1));
    levels.push_back(levelRecord(3, 2));
    GameApp::addScene("levels_test",
                      "<level>" + std::string(R"(<entity><component cclass="brenvale.components::Transform"/>
                <component cclass="brenvale.components::Viewport"/>
                <component cclass="brenvale.components::EditorProperties" id="camera"/></entity>
            <entity><component cclass="brenvale.components::Transform"/>
                <component cclass="brenvale.components::EditorProperties" id="sceneState"/>
                <component cclass="brenvale.components::Behaviour" script="scripts.states::LevelsScreenScript"/>
            </entity>)") + levelButton("first", "1", 100) +
                          levelButton("locked", "2", 200) + levelButton("rated", "3", 300) +
                          levelButton("blank", "", 400) + levelButton("zero", "0", 500) +
                          levelButton("unrecorded", "9", 600) + levelButton("word", "two", 700) + "</level>");
    app.app->changeState("menu");
    app.app->loadSceneFile("levels_test");
    // A single frame lets the script run while the pop-ins have barely begun, so a scale still
    // below 1 tells a dressed button from an untouched one.
    app.frames(1);

    const auto scale = [](const std::string& id) {
        return GameApp::byId(id)->get<brenvale::components::Transform>()->scale_x;
    };
    const auto alpha = [](const std::string& id) { return GameApp::byId(id)->get<SpriteRenderer>()->alpha; };
    const char* dressed[] = {"first", "locked", "rated"};
    const char* untouched[] = {"blank", "zero", "unrecorded", "word"};
    // The dressed buttons pop in from 0.8 of their size; the others never move.
    for (const char* id : dressed) EXPECT_LT(scale(id), 0.95) << id;
    for (const char* id : untouched) EXPECT_EQ(scale(id), 1) << id;
    EXPECT_EQ(levels[1].record().get("rating").toNumber(), 0) << "the first level is always open";

    // The sum is 1.125 s, about 34 frames at 30 a second, so 40 more frames leave a small margin.
    app.frames(40);  // the last pop-in ends after 3/40 + 0.35 + 0.7 s
    for (const char* id : dressed) {
        EXPECT_NEAR(scale(id), 1, 1e-6) << id;
        // The script appends the caption to the drawable's name, so the button captioned "2" ends
        // up with "buttonMain2".
        EXPECT_EQ(GameApp::byId(id)->get<SpriteRenderer>()->drawable->asset,
                  "buttonMain" + GameApp::byId(id)->get<game::components::gui::Button>()->caption)
            << id;
    }
    EXPECT_DOUBLE_EQ(alpha("first"), 1);
    EXPECT_DOUBLE_EQ(alpha("locked"), 0.5);
    EXPECT_DOUBLE_EQ(alpha("rated"), 1);
    for (const char* id : untouched) EXPECT_DOUBLE_EQ(alpha(id), 1) << id;
    // Takes out the two appended records again, since the list belongs to the config and not to
    // this scene.
    levels.resize(2);
}

}  // namespace
