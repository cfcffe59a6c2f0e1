/*
 * Drives the level editor as a user would, by injecting pointer and key events into a running app
 * and reading back the selection, transforms, grid lines and application state. An injected event
 * takes effect when a frame runs, so pointer, key and click each pair their injections with
 * frames, and tests that need events to coincide inject them directly. Most commands need the
 * pointer over the render area and a selection made earlier. Snapping and naming rules are checked
 * without an app.
 */
#include "brenvale/systems/EditorSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "brenvale/BrenApp.h"
#include "brenvale/components/EditorPanel.h"
#include "brenvale/components/EditorProperties.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "brenvale/components/ViewportControls.h"
#include "brenvale/objects/RenderData.h"
#include "brenvale/objects/RenderLayer.h"
#include "brenvale/systems/EditorTestApp.h"
#include "brenvale/systems/InputSystem.h"
#include "brenvale/systems/SpriteRendererSystem.h"
#include "brenvale/systems/SystemPriorities.h"
#include "brenvale/systems/ViewportControlsSystem.h"
#include "brenvale/utils/DataOperations.h"
#include "brenvale/utils/GameConfig.h"
#include "brenvale/utils/MathOperations.h"
#include "brenvale/utils/PrefabManager.h"
#include "brenvale/utils/XMLOperations.h"
#include "platform/gpu/VectorLayer.h"
#include "support/AppHarness.h"

namespace {

using brenvale::BrenApp;
using brenvale::components::EditorProperties;
using brenvale::components::SpriteRenderer;
using brenvale::components::Transform;
using brenvale::systems::EditorSystem;
using editor_test::EditorTestApp;
using P = brenvale::systems::SystemPriorities;
using EntityPtr = std::shared_ptr<platform::ecs::Entity>;

class EditorSystemTest : public ::testing::Test {
protected:
    // Looked up on each call, because clearing the scene builds a new editor and would leave a
    // kept reference stale. There must be one in the engine, which is no longer so after a test
    // play starts.
    EditorSystem& editor() { return *BrenApp::engine->getSystem<EditorSystem>(); }
    // The camera is recognised by its ViewportControls, and moving its Transform scrolls the view.
    // Throwing makes a missing camera fail the test at this point.
    Transform& camera() {
        for (const auto& e : BrenApp::engine->entities())
            if (e && e->has<brenvale::components::ViewportControls>()) return *e->get<Transform>();
        throw std::logic_error("no editor camera");
    }

    // A 100 by 50 sprite whose origin is its centre, at (x, y) on the layer.
    EntityPtr sprite(double x, double y, int layer = 1) {
        auto e = std::make_shared<platform::ecs::Entity>();
        auto t = std::make_shared<Transform>();
        t->x = x;
        t->y = y;
        e->add(t);
        auto s = std::make_shared<SpriteRenderer>();
        s->drawable = std::make_shared<brenvale::objects::RenderData>();
        // With this offset the box runs 50 to each side and 25 up and down, so a sprite at (300,
        // 200) covers x 250 to 350 and y 175 to 225.
        s->drawable->rect = {0, 0, 100, 50};
        s->drawable->offset = {-50, -25};
        s->layer = std::make_shared<brenvale::objects::RenderLayer>(layer);
        e->add(s);
        e->add(std::make_shared<EditorProperties>());
        BrenApp::engine->addEntity(e);
        return e;
    }
    // Moves without a press, and runs one frame so that the editor knows the new position before
    // the next command.
    void pointer(double x, double y) {
        harness.host->injectTouchMove(0, x, y);
        harness.frames(1);
    }
    // The key is down for exactly heldFrames frames, which matters for commands that repeat: two
    // frames of a move key give two moves. The last frame lets the release be seen, so the next
    // press counts as new.
    void key(uint32_t code, int heldFrames = 1) {
        harness.host->injectKeyDown(code);
        harness.frames(heldFrames);
        harness.host->injectKeyUp(code);
        harness.frames(1);
    }
    // Press and release get a frame each, so the editor sees both.
    void click(double x, double y) {
        harness.host->injectTouchDown(0, x, y);
        harness.frames(1);
        harness.host->injectTouchUp(0);
        harness.frames(1);
    }

    support::AppHarness<EditorTestApp> harness;
};

TEST(EditorSystemSnapping, CoordinatesGoToCellCentresOrCorners) {
    // Snapping reads only the editor's flags and the transform, so the null arguments do no harm
    // here.
    EditorSystem editor(nullptr, nullptr, nullptr, nullptr, nullptr);
    editor.bSnapToGrid = true;
    // The values follow ceil(v / 50) * 50 - 25. A coordinate on a grid line belongs to the cell
    // below it, so 50 goes to 25 while 50.5 goes to 75, and -50 goes to -75.
    const std::vector<std::pair<double, double>> centres = {{0, -25},   {1, 25},    {50, 25},
                                                            {50.5, 75}, {-30, -25}, {-50, -75}};
    for (const auto& [in, out] : centres) {
        Transform t;
        t.x = t.y = in;
        editor.applySnapping(t);
        EXPECT_EQ(t.x, out) << in;
        EXPECT_EQ(t.y, out) << in;
    }
    editor.bSnapToCellCenter = false;
    // Corners use the same rounding without the half cell: 1 goes up to 50, 50 stays and -30 goes
    // up to 0.
    for (const auto& [in, out] : std::vector<std::pair<double, double>>{{1, 50}, {50, 50}, {-30, 0}}) {
        Transform t;
        t.x = in;
        editor.applySnapping(t);
        EXPECT_EQ(t.x, out) << in;
    }
    editor.bSnapToGrid = false;
    Transform t;
    t.x = 12.5;
    editor.applySnapping(t);
    EXPECT_EQ(t.x, 12.5);
}

TEST(EditorSystemNames, TitleAndTestPlayState) {
    EXPECT_EQ(EditorSystem::titleFor(""), "Editor: -/-");
    EXPECT_EQ(EditorSystem::titleFor("level3"), "Editor: level3.xml");
    // Two names guard against a careless match: "levels_menu" starts with "level" but is a menu,
    // and "my_level2" contains it without starting with it.
    for (const auto& [scene, state] :
         std::vector<std::pair<std::string, std::string>>{{"level3", "level"},
                                                          {"levels_menu", "menu"},
                                                          {"title_menu", "menu"},
                                                          {"", "menu"},
                                                          {"my_level2", "menu"}})
        EXPECT_EQ(EditorSystem::testState(scene), state) << scene;
}

TEST_F(EditorSystemTest, JoiningAddsPanelAndCameraThatNoSceneDocumentHolds) {
    std::shared_ptr<brenvale::components::EditorPanel> panel;
    for (const auto& e : BrenApp::engine->entities())
        if (e && e->has<brenvale::components::EditorPanel>())
            panel = e->get<brenvale::components::EditorPanel>();
    ASSERT_TRUE(panel);
    // The panel begins where the 800 by 500 render area ends, which is why other tests use x
    // beyond 800 as outside.
    EXPECT_EQ(panel->x, 800);
    EXPECT_EQ(panel->y, 0);
    EXPECT_EQ(panel->width, 250);
    EXPECT_EQ(panel->height, 500);
    EXPECT_EQ(camera().x, 0);
    EXPECT_EQ(camera().y, 0);
    sprite(300, 200);
    const std::string scene =
        brenvale::utils::DataOperations::engineToString(*BrenApp::engine, *BrenApp::prefabManager);
    EXPECT_EQ(scene.find("EditorPanel"), std::string::npos) << scene;
    EXPECT_EQ(scene.find("ViewportControls"), std::string::npos) << scene;
    // Shows that the sprite was written, so the two absences above are not just the result of an
    // empty document.
    EXPECT_NE(scene.find("Transform"), std::string::npos) << scene;
}

TEST_F(EditorSystemTest, PickingByTurnedBoxWithTheHigherLayerWinning) {
    // Scaled by 2 about its centre, the sprite covers x 200 to 400 and y 150 to 250.
    const EntityPtr a = sprite(300, 200);
    a->get<Transform>()->scale_x = a->get<Transform>()->scale_y = 2;
    struct Case {
        double x, y;
        bool hit;
    };
    // The edges themselves do not count: x 200 and 400 and y 150 miss, while one pixel inside
    // hits.
    for (const Case c :
         {Case{201, 151, true}, Case{399, 249, true}, Case{300, 200, true}, Case{200, 200, false},
          Case{400, 200, false}, Case{300, 150, false}, Case{300, 251, false}}) {
        pointer(c.x, c.y);
        EXPECT_EQ(editor().getEntityUnderMouse() == a, c.hit) << c.x << ", " << c.y;
    }
    // Turned a quarter, it stands 100 wide and 200 high.
    a->get<Transform>()->rotation = std::acos(0.0);
    // The turned box covers x 250 to 350 and y 100 to 300. This point would miss the unturned box,
    // and (380, 200) would hit it.
    pointer(300, 290);
    EXPECT_EQ(editor().getEntityUnderMouse(), a);
    pointer(380, 200);
    EXPECT_EQ(editor().getEntityUnderMouse(), nullptr);
    a->get<Transform>()->rotation = 0;
    // A mirrored sprite cannot be picked, even with the pointer at its centre.
    a->get<Transform>()->scale_x = -2;
    pointer(300, 200);
    EXPECT_EQ(editor().getEntityUnderMouse(), nullptr);
    a->get<Transform>()->scale_x = 1;
    a->get<Transform>()->scale_y = 1;

    // Overlapping: the earlier on the same layer, the higher layer whatever the order.
    const EntityPtr b = sprite(300, 200);
    pointer(300, 200);
    EXPECT_EQ(editor().getEntityUnderMouse(), a);
    // No frame runs between these changes and the checks, so each call must work from the current
    // layers and locks.
    b->get<SpriteRenderer>()->layer->setValue(3);
    EXPECT_EQ(editor().getEntityUnderMouse(), b);
    b->get<EditorProperties>()->bLocked = true;
    EXPECT_EQ(editor().getEntityUnderMouse(), a);
    // The argument lets locked sprites be picked too, and the higher layer then wins again.
    EXPECT_EQ(editor().getEntityUnderMouse(true), b);
}

TEST_F(EditorSystemTest, AClickSelectsAndDragsAndEmptyGroundDeselects) {
    const EntityPtr a = sprite(300, 200);
    std::vector<EntityPtr> shown;
    editor().showEntitySignal.add(this, [&](const EntityPtr& e) { shown.push_back(e); });
    // Pressed by hand instead of through click, because the drag lasts only while the pointer is
    // down.
    harness.host->injectTouchDown(0, 310, 205);
    harness.frames(1);
    EXPECT_EQ(editor().selectedItem(), a);
    EXPECT_EQ(editor().multipleSelection(), std::vector<EntityPtr>{a});
    EXPECT_TRUE(editor().dragMode());
    // The sprite keeps the distance at which it was grabbed, 10 right and 5 down of its origin, so
    // a pointer at (410, 255) puts it at (400, 250).
    harness.host->injectTouchMove(0, 410, 255);
    harness.frames(1);
    EXPECT_EQ(a->get<Transform>()->x, 400);
    EXPECT_EQ(a->get<Transform>()->y, 250);
    harness.host->injectTouchUp(0);
    harness.frames(1);
    EXPECT_FALSE(editor().dragMode());
    EXPECT_EQ(shown, (std::vector<EntityPtr>{a, a}));  // the selection, then the drag's end

    // Well outside the dragged sprite, which now covers x 350 to 450 and y 225 to 275.
    click(700, 450);
    EXPECT_EQ(editor().selectedItem(), nullptr);
    EXPECT_TRUE(editor().multipleSelection().empty());
}

TEST_F(EditorSystemTest, KeysMoveTurnAndScaleTheSelection) {
    const EntityPtr a = sprite(300, 200);
    click(300, 200);
    ASSERT_EQ(editor().selectedItem(), a);
    Transform& t = *a->get<Transform>();
    harness.host->injectKeyDown(EditorSystem::keyShift);
    // Shift is already down and stays down, so two frames of 6 take x from 300 to 312.
    key(EditorSystem::keyD, 2);
    EXPECT_EQ(t.x, 312);  // 6 pixels a frame with Shift
    harness.host->injectKeyUp(EditorSystem::keyShift);
    // Both presses arrive in the same frame, so neither key acts alone before the other cancels
    // it.
    harness.host->injectKeyDown(EditorSystem::keyD);
    harness.host->injectKeyDown(EditorSystem::keyA);
    harness.frames(3);
    harness.host->injectKeyUp(EditorSystem::keyD);
    harness.host->injectKeyUp(EditorSystem::keyA);
    EXPECT_EQ(t.x, 312);  // opposite keys cancel
    // Each frame adds 0.01 to the scale, hence 1.02 after two.
    key(EditorSystem::keyZ, 2);
    EXPECT_NEAR(t.scale_x, 1.02, 1e-12);

    // Ctrl, then Shift: one turn of 45 degrees, while Q held meanwhile turns nothing.
    harness.host->injectKeyDown(EditorSystem::keyCtrl);
    harness.host->injectKeyDown(EditorSystem::keyQ);
    harness.frames(2);
    // Shift stays down for three frames but the turn must happen once, on the press, not once per
    // frame.
    key(EditorSystem::keyShift, 3);
    harness.host->injectKeyUp(EditorSystem::keyQ);
    harness.host->injectKeyUp(EditorSystem::keyCtrl);
    harness.frames(1);
    EXPECT_DOUBLE_EQ(t.rotation, 45 * brenvale::utils::MathOperations::deg2rad);

    key(EditorSystem::keyPageUp);
    EXPECT_EQ(a->get<SpriteRenderer>()->layer->value(), 2);
    // Going down from 2 gives 1, then 0, and the third press stays at 0: the layer has a floor.
    for (int i = 0; i < 3; ++i) key(EditorSystem::keyPageDown);
    EXPECT_EQ(a->get<SpriteRenderer>()->layer->value(), 0);
}

TEST_F(EditorSystemTest, CtrlClicksBuildAMultiSelectionThatAlignsAndDistributes) {
    const EntityPtr a = sprite(100, 10), b = sprite(300, 20), c = sprite(600, 60);
    // A Ctrl pressed in the click's own frame is a plain click.
    harness.host->injectKeyDown(EditorSystem::keyCtrl);
    // No frame has run since Ctrl went down, so the editor does not yet treat it as held. This
    // click therefore selects the first sprite, and the following ones add to it.
    click(100, 10);
    EXPECT_EQ(editor().selectedItem(), a);
    EXPECT_TRUE(editor().dragMode() == false);
    click(300, 20);
    click(600, 60);
    // With several sprites selected there is no single selected item, so code that reads only this
    // must expect null.
    EXPECT_EQ(editor().selectedItem(), nullptr);
    EXPECT_EQ(editor().multipleSelection(), (std::vector<EntityPtr>{a, b, c}));
    click(300, 20);  // out again
    EXPECT_EQ(editor().multipleSelection(), (std::vector<EntityPtr>{a, c}));
    // Adding a sprite again puts it at the end, not in its old place. The order a, c, b made here
    // decides the result of distributing below.
    click(300, 20);
    harness.host->injectKeyUp(EditorSystem::keyCtrl);
    harness.frames(1);
    ASSERT_EQ(editor().multipleSelection(), (std::vector<EntityPtr>{a, c, b}));

    // Empty ground, but still inside the render area, where the commands below are accepted.
    pointer(700, 400);
    key(EditorSystem::keyOpenBracket);
    // Alignment uses the mean height, (10 + 20 + 60) / 3 = 30, and not the first or last sprite's.
    for (const auto& e : {a, b, c}) EXPECT_EQ(e->get<Transform>()->y, 30);
    // In selection order a, c, b: b is last, so c goes half way between a and b.
    key(EditorSystem::keyComma);
    // The ends at 100 and 300 stay put, and c comes back from 600 to the middle.
    EXPECT_EQ(c->get<Transform>()->x, 200);
    // A move applies to the whole multi-selection, here one pixel for the single frame without
    // Shift.
    key(EditorSystem::keyD);
    EXPECT_EQ(a->get<Transform>()->x, 101);
    EXPECT_EQ(b->get<Transform>()->x, 301);
}

TEST_F(EditorSystemTest, DeleteDuplicateLockAndUnlock) {
    const EntityPtr a = sprite(300, 200), b = sprite(600, 300);
    click(300, 200);
    // The duplicate is placed where the pointer is and not beside its original, and it becomes the
    // new selection.
    pointer(100, 100);
    key(EditorSystem::keyInsert);
    const EntityPtr copy = editor().selectedItem();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, a);
    EXPECT_TRUE(BrenApp::engine->contains(copy));
    EXPECT_EQ(copy->get<Transform>()->x, 100);
    EXPECT_EQ(copy->get<Transform>()->y, 100);

    // Shift+Delete removes the selection and the sprite under the pointer.
    pointer(600, 300);
    harness.host->injectKeyDown(EditorSystem::keyShift);
    // Three sprites meet here: the selected copy, b under the pointer, and a, which is neither and
    // so must survive.
    key(EditorSystem::keyDelete);
    harness.host->injectKeyUp(EditorSystem::keyShift);
    EXPECT_FALSE(BrenApp::engine->contains(copy));
    EXPECT_FALSE(BrenApp::engine->contains(b));
    EXPECT_TRUE(BrenApp::engine->contains(a));
    EXPECT_EQ(editor().selectedItem(), nullptr);

    click(300, 200);
    key(EditorSystem::keyL);
    EXPECT_TRUE(a->get<EditorProperties>()->bLocked);
    EXPECT_EQ(editor().selectedItem(), nullptr);
    click(300, 200);
    EXPECT_EQ(editor().selectedItem(), nullptr);  // locked sprites are passed over
    pointer(300, 200);
    // A locked sprite cannot be selected by clicking, so unlocking works on the one under the
    // pointer and selects it as well.
    key(EditorSystem::keyU);
    EXPECT_FALSE(a->get<EditorProperties>()->bLocked);
    EXPECT_EQ(editor().selectedItem(), a);

    // While blocked, Delete does nothing and Escape still deselects, which ends the block.
    editor().setSelectionBlocked(true);
    key(EditorSystem::keyDelete);
    EXPECT_TRUE(BrenApp::engine->contains(a));
    key(EditorSystem::keyEscape);
    EXPECT_EQ(editor().selectedItem(), nullptr);
    EXPECT_FALSE(editor().selectionBlocked());
}

TEST_F(EditorSystemTest, NoCommandWhileThePointerIsOutsideTheRenderArea) {
    const EntityPtr a = sprite(300, 200);
    // Delete needs something to act on. Without this selection the test would pass even if the
    // command went through.
    click(300, 200);
    // Over the editor panel, which starts at x 800.
    pointer(900, 200);
    key(EditorSystem::keyDelete);
    key(EditorSystem::keyTab);
    EXPECT_TRUE(BrenApp::engine->contains(a));
    EXPECT_FALSE(editor().bSnapToGrid);
}

TEST_F(EditorSystemTest, TheGridLiesOnWorldMultiplesOfFifty) {
    pointer(400, 250);
    key(EditorSystem::keyTab);
    ASSERT_TRUE(editor().bSnapToGrid);
    // The first line is the first multiple of 50 at or right of the view's left edge: with the
    // camera at 30 that is world x 50, drawn at 20. A camera on a multiple gives 0.
    for (const auto& [cameraX, firstX] : std::vector<std::pair<double, float>>{{30, 20}, {50, 0}, {0, 0}}) {
        camera().x = cameraX;
        // The lines are rebuilt during a frame, so moving the camera alone would leave the old
        // ones.
        harness.frames(1);
        const auto& lines = editor().selectionLayer()->lines();
        // One line per 50 pixels: 16 vertical ones for the width of 800, then 10 horizontal ones
        // for the height of 500.
        ASSERT_EQ(lines.size(), 26u);
        EXPECT_EQ(lines[0].from.x, firstX) << cameraX;
        EXPECT_EQ(lines[0].to.y, 550);
        // Index 16 is the first horizontal line. Lines run one cell beyond the area, 850 here and
        // 550 above, and this one starts from the shifted first column.
        EXPECT_EQ(lines[16].to.x, firstX + 850);
        EXPECT_FLOAT_EQ(lines[0].colour.a, 0.3f);
    }
    key(EditorSystem::keyTab);
    // Switching the grid off must also empty the layer, not just stop adding to it.
    EXPECT_TRUE(editor().selectionLayer()->lines().empty());
}

TEST_F(EditorSystemTest, NewEntitiesStandAtTheViewCentre) {
    camera().x = 100;
    camera().y = 40;
    editor().newEntityHandler();
    const EntityPtr e = editor().selectedItem();
    ASSERT_TRUE(e);
    // The camera gives the view's corner, so the centre is 100 + 400 = 500 and 40 + 250 = 290.
    EXPECT_EQ(e->get<Transform>()->x, 500);
    EXPECT_EQ(e->get<Transform>()->y, 290);
    EXPECT_TRUE(e->has<SpriteRenderer>());
    EXPECT_TRUE(e->has<EditorProperties>());
}

TEST_F(EditorSystemTest, ClearFromTheKeyboardWaitsForTheUpdateAndBuildsANewEditor) {
    const EntityPtr a = sprite(300, 200);
    BrenApp::config->curXMLfile = "level3";
    pointer(400, 250);
    // The key helper runs the frames in which the deferred clearing happens. The test's own
    // pointer keeps the sprite alive, so the engine can still be asked about it.
    key(EditorSystem::keyF12);
    EXPECT_FALSE(BrenApp::engine->contains(a));
    EXPECT_EQ(BrenApp::config->curXMLfile, "");
    ASSERT_TRUE(BrenApp::engine->getSystem<EditorSystem>());
    EXPECT_EQ(editor().title(), "Editor: -/-");
}

TEST_F(EditorSystemTest, TestPlayRunsTheSceneInTheStateItsNameAsksFor) {
    sprite(300, 200);
    BrenApp::config->curXMLfile = "level3";
    pointer(400, 250);
    // The editor leaves the engine here, so from this point the fixture's editor and camera
    // helpers must not be called.
    key(EditorSystem::keyF4);
    EXPECT_EQ(BrenApp::instance->state(), "level");
    EXPECT_FALSE(BrenApp::engine->getSystem<EditorSystem>());
    // The input entity and the tested sprite, without the editor's own entities.
    EXPECT_EQ(BrenApp::engine->numEntities(), 2u);
}

TEST_F(EditorSystemTest, SaveWritesTheSceneAndTakesTheNameItWasSavedUnder) {
    const support::TempFolder folder{"editor-save"};
    // Folder and saving flag are static state that outlasts this test, so both are put back at the
    // end. The checks in between are non-fatal, so a failed one does not skip that.
    const auto previous = brenvale::utils::XMLOperations::documentFolder().root();
    brenvale::utils::XMLOperations::setDocumentFolder(folder.path());
    brenvale::utils::XMLOperations::setSaving(true);
    sprite(300, 200);
    BrenApp::config->curXMLfile = "garden";
    pointer(400, 250);
    // The save runs; the deselect of the same frame does not.
    click(300, 200);
    // Both keys go down before a single frame, so the editor meets the two commands together and
    // has to choose.
    harness.host->injectKeyDown(EditorSystem::keyF2);
    harness.host->injectKeyDown(EditorSystem::keyEscape);
    harness.frames(1);
    EXPECT_NE(editor().selectedItem(), nullptr);
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "garden.xml"));
    EXPECT_EQ(BrenApp::config->curXMLfile, "garden");
    EXPECT_EQ(editor().title(), "Editor: garden.xml");
    brenvale::utils::XMLOperations::setSaving(false);
    brenvale::utils::XMLOperations::setDocumentFolder(previous);
}

TEST_F(EditorSystemTest, TheArrowKeysMoveTheCameraWhereverThePointerIs) {
    // Outside the render area, where the editor's own commands are ignored. The camera keys have
    // no such limit.
    pointer(1000, 250);
    key(brenvale::systems::ViewportControlsSystem::keyRight, 2);
    EXPECT_EQ(camera().x, 2);
    harness.host->injectKeyDown(brenvale::systems::ViewportControlsSystem::keyShift);
    // One frame with Shift moves 31 pixels, against one pixel a frame without it.
    key(brenvale::systems::ViewportControlsSystem::keyDown, 1);
    EXPECT_EQ(camera().y, 31);
    harness.host->injectKeyUp(brenvale::systems::ViewportControlsSystem::keyShift);
    harness.host->injectKeyDown(brenvale::systems::ViewportControlsSystem::keyLeft);
    harness.host->injectKeyDown(brenvale::systems::ViewportControlsSystem::keyRight);
    // Opposite arrows held together cancel, so x keeps the 2 reached earlier.
    harness.frames(3);
    EXPECT_EQ(camera().x, 2);
}

}  // namespace
