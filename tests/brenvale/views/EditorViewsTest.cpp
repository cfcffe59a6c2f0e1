/*
 * Drives the editor's windows as a user would, by clicking buttons, typing into inputs and
 * choosing from lists, and then checks both the widgets and the engine behind them. The selection
 * held by the editor system is the shared state: it decides which inspector the main window shows
 * and which prefab tile is framed. Several actions replace the inspector while they run, so the
 * tests go back to the view for the current one. Positions and captions are compared exactly, so a
 * change of layout or wording has to be made here too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "brenvale/BrenApp.h"
#include "brenvale/components/EditorProperties.h"
#include "brenvale/components/Prefab.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "brenvale/utils/PrefabManager.h"
#include "brenvale/views/ComponentInspectorView.h"
#include "brenvale/views/EditorInspectorView.h"
#include "brenvale/views/EditorView.h"
#include "brenvale/views/EditorViewsFixture.h"
#include "brenvale/views/EntityInspectorView.h"
#include "brenvale/views/PrefabPreview.h"
#include "brenvale/views/PrefabValueEditor.h"
#include "brenvale/views/PrefabsView.h"

namespace {

using brenvale::BrenApp;
using brenvale::components::Transform;
using brenvale::systems::EditorSystem;
using namespace brenvale::views;
using EntityPtr = std::shared_ptr<platform::ecs::Entity>;

using EditorViewsTest = editor_test::EditorViewsFixture;

TEST_F(EditorViewsTest, TheEditorWindowHasItsToolbarAndShowsOneInspectorAtATime) {
    EditorView& view = *panel().view;
    EXPECT_EQ(view.title, "Editor: -/-");
    EXPECT_EQ(view.x, 800);
    EXPECT_EQ(view.width, 250);
    EXPECT_EQ(view.children().size(), 7u);
    EXPECT_EQ(view.newEntityButton->x, 235);
    EXPECT_EQ(view.updateResourcesButton->x, 220);
    EXPECT_EQ(view.saveButton->x, 35);
    EXPECT_FALSE(view.entityInspector);
    EXPECT_FALSE(view.editorInspector);

    // Toggled on with nothing selected: the camera inspector, which moves the camera.
    camera().x = 30;
    view.toggleInspectorButton->click();
    ASSERT_TRUE(view.editorInspector);
    EXPECT_EQ(view.editorInspector->cameraX->text(), "30");
    view.editorInspector->cameraX->type("120");
    EXPECT_EQ(camera().x, 120);

    // A selection replaces it with the entity inspector; deselecting brings it back, read anew.
    const EntityPtr e = entity();
    editor().selectItem(e);
    EXPECT_FALSE(view.editorInspector);
    ASSERT_TRUE(view.entityInspector);
    EXPECT_EQ(view.entityInspector->entity(), e);
    // Switching the inspector off keeps the selection, so switching it on again brings back the
    // entity inspector and not the camera's.
    view.toggleInspectorButton->click();
    EXPECT_FALSE(view.entityInspector);
    view.toggleInspectorButton->click();
    ASSERT_TRUE(view.entityInspector);
    editor().selectItem(nullptr);
    ASSERT_TRUE(view.editorInspector);
    // The value typed earlier had gone to the camera, and the newly built inspector reads it from
    // there.
    EXPECT_EQ(view.editorInspector->cameraX->text(), "120");
}

TEST_F(EditorViewsTest, DeletingThroughTheInspectorClosesItAndRemovesTheEntity) {
    EditorView& view = *panel().view;
    view.toggleInspectorHandler();
    // This pointer keeps the entity alive after the engine lets go of it, so contains() can still
    // be asked about it.
    const EntityPtr e = entity();
    editor().selectItem(e);
    ASSERT_TRUE(view.entityInspector);
    view.entityInspector->deleteEntitySignal.dispatch(view.entityInspector->entity());
    EXPECT_FALSE(view.entityInspector);
    EXPECT_FALSE(BrenApp::engine->contains(e));
    EXPECT_EQ(editor().selectedItem(), nullptr);
    // With the selection gone while the inspector is still switched on, the camera inspector takes
    // the free place.
    EXPECT_TRUE(view.editorInspector);
}

TEST_F(EditorViewsTest, TheToolbarReachesTheEditor) {
    EditorView& view = *panel().view;
    // The camera's position shifts where a new entity lands: 100 + 400 gives x 500, and 40 + 250
    // gives y 290.
    camera().x = 100;
    camera().y = 40;
    view.newEntityButton->click();
    ASSERT_TRUE(editor().selectedItem());
    EXPECT_EQ(editor().selectedItem()->get<Transform>()->x, 500);
    EXPECT_EQ(editor().selectedItem()->get<Transform>()->y, 290);
}

TEST_F(EditorViewsTest, TheEntityInspectorListsTheKeptComponentsFirst) {
    const EntityPtr e = entity();
    // Prefab is a fourth component, yet the expected titles number three: it gets no panel of its
    // own in the list.
    e->add(std::make_shared<brenvale::components::Prefab>());
    const EntityInspectorView inspector(e, 250, 500);
    std::vector<std::string> titles;
    std::vector<bool> removable;
    for (const auto& p : inspector.panels()) {
        titles.push_back(p->titleLabel->text);
        removable.push_back(p->removable());
    }
    // The panels stand in name order, although entity() adds Transform first and EditorProperties
    // last. None of the three may be removed.
    EXPECT_EQ(titles, (std::vector<std::string>{"EditorProperties", "SpriteRenderer", "Transform"}));
    EXPECT_EQ(removable, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(inspector.chooser->prompt, "add component");
    // The entity already has a Transform, and the chooser must not offer one.
    for (const auto& item : inspector.chooser->items())
        EXPECT_EQ(item.find("Transform"), std::string::npos) << item;
}

TEST_F(EditorViewsTest, AComponentAddedThroughTheChooserEndsThePrefabLink) {
    const EntityPtr e = entity();
    // The link is put in place before the selection, so its absence later can be traced to the
    // choice made in the list.
    e->add(std::make_shared<brenvale::components::Prefab>());
    EditorView& view = *panel().view;
    view.toggleInspectorHandler();
    editor().selectItem(e);
    ASSERT_TRUE(view.entityInspector);
    // Held as the kit holds a control through its user's action: the action rebuilds the inspector.
    const auto chooser = view.entityInspector->chooser;
    const auto& items = chooser->items();
    const auto animation = std::find(items.begin(), items.end(), "brenvale.components::Animation");
    ASSERT_NE(animation, items.end());
    chooser->choose(static_cast<int>(animation - items.begin()));
    EXPECT_FALSE(e->has<brenvale::components::Prefab>());
    // The editor selected the entity again: a new inspector with the new panel, "-" on it.
    ASSERT_TRUE(view.entityInspector);
    // The three kept components come first and Animation fourth, although by name alone it would
    // lead the list.
    ASSERT_EQ(view.entityInspector->panels().size(), 4u);
    EXPECT_EQ(view.entityInspector->panels()[3]->titleLabel->text, "Animation");
    EXPECT_TRUE(view.entityInspector->panels()[3]->removable());
    // With the link ended, the row shows the same "#" as an editor built without a prefab.
    EXPECT_EQ(view.entityInspector->prefabRow->nameInput->text(), "#");
}

TEST_F(EditorViewsTest, ThePrefabRowNamesWhatASaveWouldDo) {
    const auto& prefabs = BrenApp::prefabManager->gamePrefabs();
    // Two names are needed, one for the row's own prefab and one belonging to another, because
    // removal is offered only for the former.
    ASSERT_GE(prefabs.size(), 2u);
    const std::string own = prefabs.begin()->first, other = std::next(prefabs.begin())->first;
    // Without a prefab the row starts with "#", which does not count as a valid name, so both
    // buttons are disabled from the start.
    PrefabValueEditor plain(250);
    EXPECT_EQ(plain.nameInput->text(), "#");
    EXPECT_EQ(plain.precacheInput->text(), "10");
    EXPECT_EQ(plain.saveButton->label, "bad name");
    EXPECT_FALSE(plain.saveButton->enabled);
    EXPECT_FALSE(plain.removeButton->enabled);
    EXPECT_EQ(plain.label->background, 0xFF00FFu);

    auto prefab = std::make_shared<brenvale::components::Prefab>();
    prefab->name = own;
    PrefabValueEditor row(250, prefab);
    struct Case {
        std::string name, caption;
        bool removable;
        platform::ui::Colour background;
    };
    // All cases go through the same row, so each must replace the caption, button state and colour
    // left by the one before. A leading digit or minus sign makes the name bad, an unused name can
    // be saved, and a taken one warns of rewriting.
    for (const Case& c :
         {Case{"3crates", "bad name", false, 0xFF00FF}, Case{"-12", "bad name", false, 0xFF00FF},
          Case{"no_such_prefab", "save", false, 0xFFFFFF}, Case{own, "! rewrite !", true, 0xFF0000},
          Case{other, "! rewrite !", false, 0xFF0000}}) {
        row.nameInput->type(c.name);
        EXPECT_EQ(row.saveButton->label, c.caption) << c.name;
        EXPECT_EQ(row.removeButton->enabled, c.removable) << c.name;
        EXPECT_EQ(row.label->background, c.background) << c.name;
    }
    // The text is read as a whole number: the fraction of 12.7 is dropped, and text without a
    // number gives 0.
    for (const auto& [text, precache] :
         std::vector<std::pair<std::string, int>>{{"12.7", 12}, {"many", 0}, {"4", 4}})
        EXPECT_EQ(PrefabValueEditor::precacheOf(text), precache) << text;
}

TEST_F(EditorViewsTest, PrefabTilesStandInNameOrderAndTheSelectedOnesIsFramed) {
    PrefabsView& view = *panel().prefabs;
    EXPECT_EQ(view.title, "Prefabs");
    EXPECT_EQ(view.x, 1050);
    EXPECT_EQ(view.width, 235);
    const auto& tiles = view.tiles();
    // One tile per prefab is required before the positions are checked, since the loop itself
    // would not notice a missing tile.
    ASSERT_EQ(tiles.size(), BrenApp::prefabManager->gamePrefabs().size());
    int i = 0;
    for (const auto& [name, tile] : tiles) {
        // Three tiles make a row, at steps of 75 both ways. The fifth, with i at 4, has column 1
        // and row 1 and so stands at 75, 75.
        EXPECT_EQ(tile->x, (i % 3) * 75) << name;
        EXPECT_EQ(tile->y, (i / 3) * 75) << name;
        ++i;
    }
    // A click asks for an instance, which the editor selects; its tile is framed and scrolled to.
    const auto& [name, tile] = *std::prev(tiles.end());
    tile->creationSignal.dispatch(tile.get());
    ASSERT_TRUE(editor().selectedItem());
    EXPECT_EQ(editor().selectedItem()->get<brenvale::components::Prefab>()->name, name);
    EXPECT_EQ(view.framed(), tile.get());
    EXPECT_TRUE(tile->highlighted());
    EXPECT_EQ(view.pane()->scrollY(), tile->y);
    // An entity of no prefab unframes it and scrolls nothing.
    editor().selectItem(entity());
    EXPECT_EQ(view.framed(), nullptr);
    EXPECT_FALSE(tile->highlighted());
    EXPECT_EQ(view.pane()->scrollY(), tile->y);
}

}  // namespace
