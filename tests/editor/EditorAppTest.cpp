/*
 * Runs the whole editor application in a harness and checks what its editor state adds: the
 * systems, the waypoint paths drawn over the stage, the windows beside it, scene loading and the
 * inspector. The tests drive it by changing state, loading a scene and running frames, then read
 * the results from BrenApp's static engine, config and context. The window test also puts a Gui
 * into a static pointer, which must be set before the editor state is entered and cleared before
 * the Gui goes. A separate test covers folder documents that replace embedded ones.
 */
#include "editor/EditorApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "brenvale/BrenApp.h"
#include "brenvale/components/Behaviour.h"
#include "brenvale/components/EditorPanel.h"
#include "brenvale/components/Transform.h"
#include "brenvale/components/ViewportControls.h"
#include "brenvale/scripts/MonoBehaviour.h"
#include "brenvale/systems/EditorSystem.h"
#include "brenvale/systems/ViewportControlsSystem.h"
#include "brenvale/utils/DataOperations.h"
#include "brenvale/utils/GameConfig.h"
#include "brenvale/utils/XMLOperations.h"
#include "brenvale/views/AttributeInspectorView.h"
#include "brenvale/views/ComponentInspectorView.h"
#include "brenvale/views/EditorView.h"
#include "brenvale/views/EntityInspectorView.h"
#include "brenvale/views/valueEditors/Editor.h"
#include "editor/EmbeddedOverlay.h"
#include "editor/ScenePicker.h"
#include "game/components/PathFollower.h"
#include "game/systems/custom/PathFollowerEditingSystem.h"
#include "platform/gpu/Context.h"
#include "platform/gpu/VectorLayer.h"
#include "platform/host/EmbeddedFiles.h"
#include "platform/ui/Button.h"
#include "platform/ui/Gui.h"
#include "platform/ui/ScrollPane.h"
#include "support/AppHarness.h"

namespace {

using brenvale::BrenApp;
using brenvale::components::Behaviour;
using brenvale::components::Transform;
using game::systems::custom::PathFollowerEditingSystem;
using EntityPtr = std::shared_ptr<platform::ecs::Entity>;

class EditorAppTest : public ::testing::Test {
protected:
    // Finds the camera as the first entity with ViewportControls. The entity list may hold null
    // slots, so each is tested before use. It returns a reference, so a missing camera throws
    // instead of giving null.
    Transform& camera() {
        for (const auto& e : BrenApp::engine->entities())
            if (e && e->has<brenvale::components::ViewportControls>()) return *e->get<Transform>();
        throw std::logic_error("no editor camera");
    }
    // Loads a scene of one entity and returns the engine's last entity, which relies on the loaded
    // one being appended at the end. The entity stands at (5, 5), away from the waypoints used
    // here, so a path drawn from the entity's own position would show up in the checks.
    EntityPtr follower(const std::string& waypoints, bool loop) {
        const std::string text =
            "<level><entity><component cclass=\"brenvale.components::Transform\" x=\"5\" y=\"5\"/>"
            "<component cclass=\"brenvale.components::SpriteRenderer\"/>"
            "<component cclass=\"components::PathFollower\" bLoop=\"" +
            std::string(loop ? "true" : "false") + "\" waypoints=\"" + waypoints +
            "\"/><component cclass=\"brenvale.components::EditorProperties\" id=\"f\"/></entity></level>";
        pugi::xml_document doc;
        EXPECT_TRUE(brenvale::utils::XMLOperations::parse(text, doc));
        harness.app->loadSceneFile(doc);
        return BrenApp::engine->entities().back();
    }
    // Looked up anew on each call, since leaving the editor state removes the system. Call it only
    // while that state is active, as the result is dereferenced unchecked.
    const platform::gpu::VectorLayer& paths() {
        return *BrenApp::engine->getSystem<PathFollowerEditingSystem>()->layer();
    }

    // GoogleTest makes a new fixture for each test, so each one starts with its own application.
    support::AppHarness<editor::EditorApp> harness;
};

TEST_F(EditorAppTest, TheEditorStateAddsTheEditorsSystemsOnAStageBesideThePanels) {
    EXPECT_EQ(harness.app->state(), "editor");
    EXPECT_TRUE(BrenApp::engine->getSystem<brenvale::systems::EditorSystem>());
    EXPECT_TRUE(BrenApp::engine->getSystem<brenvale::systems::ViewportControlsSystem>());
    EXPECT_TRUE(BrenApp::engine->getSystem<PathFollowerEditingSystem>());
    // The window is as wide as the editor asks, while the game's own width stays 800 at scale 1;
    // the room to the right is for the panels.
    EXPECT_EQ(harness.host->drawableSize().width, editor::EditorApp::windowWidth);
    EXPECT_EQ(BrenApp::config->viewScale, 1);
    EXPECT_EQ(BrenApp::config->realWidth, 800);
    EXPECT_EQ(BrenApp::config->stageOffsetX, 0);
    EXPECT_EQ(BrenApp::config->gameConfig->get("width").toNumber(), 800);

    // Leaving the state must take the editor's systems out again, or they would go on running in
    // the menu.
    harness.app->changeState("menu");
    EXPECT_FALSE(BrenApp::engine->getSystem<brenvale::systems::EditorSystem>());
    EXPECT_FALSE(BrenApp::engine->getSystem<PathFollowerEditingSystem>());
}

TEST_F(EditorAppTest, PathsAreDrawnRelativeToTheCameraAndALoopClosesInBlue) {
    follower("[100,50,0, 300,50,0]", true);
    harness.frames(1);
    // Two waypoints give one green segment between them and one blue segment back to the first.
    // The ASSERT guards the indexing below.
    ASSERT_EQ(paths().lines().size(), 2u);
    const auto& green = paths().lines()[0];
    EXPECT_EQ(green.from.x, 100);
    EXPECT_EQ(green.to.x, 300);
    EXPECT_EQ(green.width, 2);
    EXPECT_FLOAT_EQ(green.colour.g, 1);
    EXPECT_FLOAT_EQ(green.colour.a, 0.7f);
    const auto& blue = paths().lines()[1];
    EXPECT_EQ(blue.to.x, 100);
    EXPECT_FLOAT_EQ(blue.colour.b, 1);
    EXPECT_FLOAT_EQ(blue.colour.a, 0.5f);

    // With the camera at x 100 the ends move from 100 and 300 to 0 and 200. The lines change only
    // when a frame is run, so they are fetched again afterwards.
    camera().x = 100;
    harness.frames(1);
    EXPECT_EQ(paths().lines()[0].from.x, 0);
    EXPECT_EQ(paths().lines()[0].to.x, 200);
}

TEST_F(EditorAppTest, ASingleWaypointDrawsNothingAndTheMoveRequestPlacesTheEntity) {
    const EntityPtr f = follower("[100,50,0]", true);
    harness.frames(1);
    // Looping is on, yet one point has no segment to draw and none to close.
    EXPECT_TRUE(paths().lines().empty());
    auto& waypoints = *f->get<game::components::PathFollower>()->waypoints;
    // The waypoints hold only a weak link to their entity, so they do not keep it alive.
    EXPECT_EQ(waypoints.entity.lock(), f);
    platform::reflect::Value pose = platform::reflect::Value::newRecord();
    pose.record().set("x", 40.0);
    pose.record().set("y", 60.0);
    pose.record().set("rotation", 0.5);
    // The signal carries the entity and a record with the new pose. The move from (5, 5) to (40,
    // 60) happens during the dispatch, with no frame run in between.
    waypoints.moveSignal.dispatch(f, pose);
    EXPECT_EQ(f->get<Transform>()->x, 40);
    EXPECT_EQ(f->get<Transform>()->y, 60);
    EXPECT_EQ(f->get<Transform>()->rotation, 0.5);
}

TEST_F(EditorAppTest, TheWindowsAreDrawnBesideTheStageAndThePickerLoadsAScene) {
    platform::ui::Gui gui(*harness.host, *BrenApp::context);
    // Set before the editor state is entered again below, because the state entered by the harness
    // was built without a Gui.
    brenvale::systems::EditorSystem::gui = &gui;
    editor::ScenePicker picker(gui);
    brenvale::utils::XMLOperations::setPicker(
        [&](auto onLoad, auto onCancel) { picker.pick(std::move(onLoad), std::move(onCancel)); });
    // Whatever the checks below find, the editor lets go of the Gui and the picker before they go.
    struct Detach {
        support::AppHarness<editor::EditorApp>& harness;
        const void* listener;
        // A failed ASSERT returns from the test early, so the clean-up sits in a destructor. This
        // object is declared after the Gui and the picker and therefore goes first. The state
        // changes to menu while the static pointer is still set, so the editor leaves with its Gui
        // in place, and only then is the pointer cleared.
        ~Detach() {
            BrenApp::context->presentingSignal.remove(listener);
            brenvale::utils::XMLOperations::setPicker({});
            harness.app->changeState("menu");
            brenvale::systems::EditorSystem::gui = nullptr;
        }
    } detach{harness, this};
    // The windows join with the editor of a new state.
    harness.app->changeState("editor");
    ASSERT_EQ(gui.windows().size(), 2u);
    EXPECT_EQ(gui.windows()[0]->title, "Editor: -/-");

    harness.frames(2);
    // Writes a picture only when the environment variable names a folder; otherwise it does
    // nothing, so normal runs leave no files.
    const auto shot = [](const char* name) {
        if (const char* folder = std::getenv("BV_EDITOR_SHOTS"))
            BrenApp::context->writePng(std::string(folder) + "/" + name + ".png");
    };
    // The editor window's title bar stands right of the stage, where the game draws nothing.
    bool drawn = false, tookShot = false;
    // Pixels are read while the frame is being presented, when its drawing is done. The flag
    // limits the work to the first call, should the signal be raised again.
    BrenApp::context->presentingSignal.add(this, [&] {
        if (tookShot) return;
        tookShot = true;
        shot("editor");
        // A strip 200 wide and 10 high starting at x 810, which is 10 pixels right of the 800 wide
        // stage. One non-zero red, green or blue value counts as drawn; alpha is left out, since
        // an opaque black pixel would pass otherwise.
        const auto panel = BrenApp::context->readPixels({810, 2, 200, 10});
        for (std::size_t i = 0; i < panel.rgba.size(); i += 4)
            drawn = drawn || panel.rgba[i] || panel.rgba[i + 1] || panel.rgba[i + 2];
    });
    harness.frames(1);
    // The listener captures locals by reference, and the same key is used again below, so it is
    // removed as soon as the frame is done.
    BrenApp::context->presentingSignal.remove(this);
    EXPECT_TRUE(drawn);

    // Load: the picker lists the program's scenes; choosing one loads it in a new editor.
    const auto scenes = editor::ScenePicker::scenes();
    ASSERT_NE(std::find(scenes.begin(), scenes.end(), "level0.xml"), scenes.end());
    // The load request reaches the picker through the callback given to setPicker, which opens the
    // window tested next.
    BrenApp::engine->getSystem<brenvale::systems::EditorSystem>()->loadHandler();
    ASSERT_TRUE(picker.window());
    harness.frames(1);
    // The rows are buttons inside the content of a scroll pane, so the search goes from window to
    // pane to row and matches on the label. The flag makes a missing row fail the test instead of
    // passing it silently.
    bool picked = false;
    for (const auto& child : picker.window()->children())
        if (const auto pane = std::dynamic_pointer_cast<platform::ui::ScrollPane>(child))
            for (const auto& row : std::static_pointer_cast<platform::ui::Panel>(pane->content)->children())
                if (const auto button = std::dynamic_pointer_cast<platform::ui::Button>(row);
                    button && button->label == "level0.xml") {
                    button->click();
                    picked = true;
                    break;
                }
    ASSERT_TRUE(picked);
    harness.frames(2);
    // The config keeps the scene's name without its extension, while the window title shows it in
    // full.
    EXPECT_EQ(BrenApp::config->curXMLfile, "level0");
    EXPECT_EQ(gui.windows()[0]->title, "Editor: level0.xml");
    EXPECT_GT(BrenApp::engine->numEntities(), 10u);
    tookShot = false;
    BrenApp::context->presentingSignal.add(this, [&] {
        if (!tookShot) shot("editor-level0");
        tookShot = true;
    });
    harness.frames(1);
    BrenApp::context->presentingSignal.remove(this);

    // An entity of the scene whose script has fields, selected with the inspector on: its panels list their
    // fields, the Behaviour's script fields after its own.
    const auto scripted = std::find_if(
        BrenApp::engine->entities().begin(), BrenApp::engine->entities().end(), [](const EntityPtr& e) {
            // Entity slots may be null and a Behaviour may have no script class; both are skipped.
            // Scripts without editable fields are passed over too, because the panel check below
            // needs more than the script entry.
            const auto behaviour = e ? e->get<Behaviour>() : nullptr;
            return behaviour && behaviour->script_class() &&
                   !brenvale::utils::DataOperations::componentVariableTypes(*behaviour->script_class())
                        .empty();
        });
    ASSERT_NE(scripted, BrenApp::engine->entities().end());
    // Copies the pointer out of the list, so the entity stays reachable even if the list changes
    // when the editor reacts to the selection.
    const EntityPtr chosen = *scripted;
    // Looked up only after the scene is loaded, since loading builds a new editor. The raw pointer
    // is owned by the EditorPanel component and is valid only as long as that component keeps its
    // view.
    brenvale::views::EditorView* view = nullptr;
    for (const auto& e : BrenApp::engine->entities())
        if (e && e->has<brenvale::components::EditorPanel>())
            view = e->get<brenvale::components::EditorPanel>()->view.get();
    ASSERT_TRUE(view);
    view->toggleInspectorHandler();
    BrenApp::engine->getSystem<brenvale::systems::EditorSystem>()->selectItem(chosen);
    ASSERT_TRUE(view->entityInspector);
    bool listed = false;
    for (const auto& panel : view->entityInspector->panels()) {
        EXPECT_FALSE(panel->fields->widgets().empty()) << panel->titleLabel->text;
        if (panel->titleLabel->text != "Behaviour") continue;
        const auto& widgets = panel->fields->widgets();
        // The script entry itself is one widget, so more than one means that the script's own
        // fields were added after it.
        ASSERT_GT(widgets.size(), 1u) << chosen->get<Behaviour>()->scriptKey();
        EXPECT_EQ(widgets.front()->_valuePair.name, "script");
        listed = true;
    }
    // Without this check the test would pass even if no panel were titled Behaviour, since the
    // loop would skip them all.
    EXPECT_TRUE(listed);
    harness.frames(2);
    tookShot = false;
    BrenApp::context->presentingSignal.add(this, [&] {
        if (!tookShot) shot("editor-inspector");
        tookShot = true;
    });
    harness.frames(1);
    BrenApp::context->presentingSignal.remove(this);
}

// Documents are looked up in a global table, which install fills from the folder where it has a
// file and from the embedded list where it has none. With the folder empty, the first install
// gives the embedded text.
TEST(EmbeddedOverlay, TheFoldersDocumentsStandInForTheEmbeddedOnes) {
    const support::TempFolder temp{"overlay"};
    const platform::host::DocumentFolder folder(temp.path());
    const platform::host::EmbeddedFile embedded[] = {{"config/prefabs.xml", "<prefabs/>"},
                                                     {"config/physMaterials.xml", "<materials/>"}};
    editor::EmbeddedOverlay overlay(embedded);
    overlay.install(folder);
    EXPECT_EQ(platform::host::EmbeddedFiles::find("config/prefabs.xml"), "<prefabs/>");
    ASSERT_EQ(folder.write("config/prefabs.xml", "<prefabs><prefab/></prefabs>"), "");
    // Installing again is what brings in the new file; the materials document, absent from the
    // folder, keeps its embedded text.
    overlay.install(folder);
    EXPECT_EQ(platform::host::EmbeddedFiles::find("config/prefabs.xml"), "<prefabs><prefab/></prefabs>");
    EXPECT_EQ(platform::host::EmbeddedFiles::find("config/physMaterials.xml"), "<materials/>");
    // The table is shared by the whole process, so the game's own files go back in before the
    // local documents leave scope and later tests look something up.
    platform::host::EmbeddedFiles::install(embeddedGameFiles());
}

}  // namespace
