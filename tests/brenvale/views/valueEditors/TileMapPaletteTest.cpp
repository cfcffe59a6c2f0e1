/*
 * Exercises the tile palette widget against a live editor selection. The widget is obtained
 * through DataOperations and takes its tile set from the drawable of the selected entity, so the
 * entity must be selected before the widget is built. Presses and steppers both write the selected
 * tile into the shared TileMapData, and the edit button sets its editing flag and blocks selection
 * in the editor.
 */
#include <gtest/gtest.h>

#include <memory>

#include "brenvale/BrenApp.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/TileMap.h"
#include "brenvale/utils/AssetManagerTestFixture.h"
#include "brenvale/utils/DataOperations.h"
#include "brenvale/views/EditorViewsFixture.h"
#include "brenvale/views/valueEditors/TileMapDataValueEditor.h"
#include "brenvale/views/valueEditors/UnsuportedValueEditor.h"
#include "platform/ui/Button.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Stepper.h"
#include "support/WidgetFixture.h"

namespace {

using brenvale::BrenApp;
using brenvale::components::TileMap;
using brenvale::views::valueEditors::Editor;
using brenvale::views::valueEditors::TileMapDataValueEditor;
using widget_test::control;

constexpr int kTile = 16;

// A 4 × 4 tile set of 16 px tiles and an entity drawing it through a tile map, in the editor.
class TileMapPaletteTest : public editor_test::EditorViewsFixture {
protected:
    // The members declared below are already initialised when this body runs. The tile set has to
    // be registered under its name before findRenderData can look it up.
    TileMapPaletteTest() {
        BrenApp::assetManager->makeCustomDataFromTileset(
            "palette_tiles", brenvale::utils::testing::opaquePng(4 * kTile, 4 * kTile), kTile);
        map->get<brenvale::components::SpriteRenderer>()->drawable =
            BrenApp::assetManager->findRenderData("palette_tiles");
        map->add(tileMap);
    }
    // Builds another widget for the same map on each call; 238 is the width it gets, and 238 / 16
    // is where the fourteen tiles a row mentioned below come from.
    std::shared_ptr<Editor> widget() {
        return brenvale::utils::DataOperations::getVariableEditor(
            {"map", tileMap->map, tileMap, "brenvale.objects::TileMapData"}, 238);
    }

    EntityPtr map = entity();
    std::shared_ptr<TileMap> tileMap = std::make_shared<TileMap>();
};

TEST_F(TileMapPaletteTest, ThePaletteLaysTheTileSetOutAsItIsAndAPressPicksTheTileUnderIt) {
    editor().selectItem(map);
    const auto w = widget();
    ASSERT_TRUE(std::dynamic_pointer_cast<TileMapDataValueEditor>(w));
    EXPECT_EQ(w->height, TileMapDataValueEditor::paletteTop + 4 * kTile);
    // Four a row, as the tile set has them, though the widget's width would take fourteen.
    const auto palette = control<platform::ui::Panel>(*w, 0);
    ASSERT_TRUE(palette);
    // Tile i sits at column i % 4 and row i / 4: tile 5 is at (16, 16) and tile 15 at (48, 48).
    ASSERT_EQ(palette->children().size(), 16u);
    EXPECT_EQ(palette->children()[5]->x, kTile);
    EXPECT_EQ(palette->children()[5]->y, kTile);
    EXPECT_EQ(palette->children()[15]->x, 3 * kTile);
    EXPECT_EQ(palette->children()[15]->y, 3 * kTile);

    const auto area = control<platform::ui::Picture>(*w);
    ASSERT_TRUE(area);
    // The press is at (40, 56); dividing by 16 and dropping the fraction gives column 2, row 3.
    area->press(2.5 * kTile, 3.5 * kTile);
    EXPECT_EQ(tileMap->map->selectedTileX, 2);
    EXPECT_EQ(tileMap->map->selectedTileY, 3);
    const auto tileX = control<platform::ui::Stepper>(*w, 0), tileY = control<platform::ui::Stepper>(*w, 1);
    EXPECT_EQ(tileX->value(), 2);
    EXPECT_EQ(tileY->value(), 3);

    // A stepper goes no further than the tile set's side, as the tile-map system limits it.
    tileX->stepTo(9);
    EXPECT_EQ(tileMap->map->selectedTileX, 4);
    EXPECT_EQ(tileX->value(), 4);
    tileY->stepTo(-3);
    EXPECT_EQ(tileMap->map->selectedTileY, 0);

    // Once disposed, a press reaches nothing.
    w->dispose();
    // The local pointer keeps the picture alive after the dispose. A press at (0, 0) that got
    // through would set the column to 0 instead of leaving it at 4.
    area->press(0, 0);
    EXPECT_EQ(tileMap->map->selectedTileX, 4);
}

TEST_F(TileMapPaletteTest, EditingBlocksTheEditorsSelection) {
    editor().selectItem(map);
    const auto w = widget();
    const auto edit = control<platform::ui::Button>(*w);
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->label, "edit");
    // The button is a toggle: the first click blocks the selection and sets bEditing together, and
    // the second clears both.
    edit->click();
    EXPECT_TRUE(editor().selectionBlocked());
    EXPECT_TRUE(tileMap->map->bEditing);
    // A widget built while editing shows it.
    EXPECT_TRUE(control<platform::ui::Button>(*widget())->selected);
    edit->click();
    EXPECT_FALSE(editor().selectionBlocked());
    EXPECT_FALSE(tileMap->map->bEditing);
}

TEST_F(TileMapPaletteTest, WithoutASelectedTileSetThePaletteIsUnsupported) {
    using brenvale::views::valueEditors::UnsuportedValueEditor;
    // The drawable is still set here, so the missing selection alone causes the fallback; below,
    // the entity is selected and only the drawable is missing.
    EXPECT_TRUE(std::dynamic_pointer_cast<UnsuportedValueEditor>(widget())) << "nothing selected";
    map->get<brenvale::components::SpriteRenderer>()->drawable = nullptr;
    editor().selectItem(map);
    EXPECT_TRUE(std::dynamic_pointer_cast<UnsuportedValueEditor>(widget())) << "no drawable";
}

}  // namespace
