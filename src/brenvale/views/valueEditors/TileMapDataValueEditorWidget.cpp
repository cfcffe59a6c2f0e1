/*
 * Lets the user choose a tile by stepper or by a press on the palette, and keeps the choice as a
 * column and row in the live map. The constructor measures the selected entity's tile set into
 * tiles_, perRow_ and tileSize_, on which the layout and pick both depend. pick writes the map
 * first and then the steppers; stepped starts from a stepper and lets TileMapSystem check the
 * result.
 */
#include <algorithm>
#include <cmath>
#include <tuple>

#include "brenvale/BrenApp.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/objects/AnimController.h"
#include "brenvale/objects/TileMapData.h"
#include "brenvale/systems/EditorSystem.h"
#include "brenvale/systems/TileMapSystem.h"
#include "brenvale/utils/AssetManager.h"
#include "brenvale/views/DrawablePicture.h"
#include "brenvale/views/valueEditors/TileMapDataValueEditor.h"

namespace brenvale::views::valueEditors {

using objects::TileMapData;

namespace {

constexpr double kPaletteLeft = 0.5;

// Null when there is no engine. The raw pointer does not keep the system alive.
systems::EditorSystem* editorSystem() {
    return BrenApp::engine ? BrenApp::engine->getSystem<systems::EditorSystem>().get() : nullptr;
}

}  // namespace

TileMapDataValueEditor::TileMapDataValueEditor(const NameValuePair& pair, double width)
    : Editor(pair, width) {
    const auto map = heldValue<TileMapData>();
    systems::EditorSystem* const editor = editorSystem();
    if (!editor || !editor->selectedItem()) throw WidgetError("a tile palette needs the editor's selection");
    entity_ = editor->selectedItem();
    const auto sprite = entity_->get<components::SpriteRenderer>();
    // Each lookup gives null when the one before it did, so the test of idle below also covers a
    // missing sprite, drawable, asset manager or controller.
    const auto& tileSet = sprite ? sprite->drawable : nullptr;
    const auto controller = tileSet && BrenApp::assetManager
                                ? BrenApp::assetManager->findAnimController(tileSet->asset)
                                : nullptr;
    const objects::AnimLabel* const idle = controller ? controller->label("idle") : nullptr;
    // The width becomes tileSize_, by which pick divides, so it must not be 0. Testing idle first
    // ensures that tileSet is not null when its rect is read.
    if (!idle || tileSet->rect.width < 1) throw WidgetError("the selection has no tile set");
    tiles_ = idle->lastFrame + 1;
    // The side of the largest full square: 16 tiles give 4 a row, and so do 18. The floor of 1
    // keeps the divisions by perRow_ valid.
    perRow_ = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(tiles_))));
    tileSize_ = tileSet->rect.width;

    editButton_ = addButton("edit", half(), 0, width - half(), 15);
    editButton_->toggle = true;
    editButton_->selected = map->bEditing;
    // Blocking the selection does not depend on a live map; only the map's flag does.
    editButton_->clickSignal.add(this, [this, editor] {
        editor->setSelectionBlocked(editButton_->selected);
        if (const auto live = liveValue<TileMapData>()) live->bEditing = editButton_->selected;
    });
    for (const auto& [caption, stepper, top, column] :
         {std::tuple{"tileX:", tileX_, 23.0, true}, std::tuple{"tileY:", tileY_, 46.0, false}}) {
        addLabel(caption, 0, top, half());
        addControl(stepper, top);
        // No further than the tile-map system's limit, the tile set's side.
        stepper->setRange(0, perRow_);
        stepper->setValue(column ? map->selectedTileX : map->selectedTileY);
        // column is copied into the lambda, since the tuple it is bound to is gone once the loop
        // ends.
        stepper->changeSignal.add(this, [this, column = column] { stepped(column); });
    }

    // Tile k stands at column k mod m and row k div m, as in the tile set, so that every tile can be
    // reached and a press names the tile it lands on. A tile set of no square count gets a last row
    // of its own.
    const int rows = (tiles_ + perRow_ - 1) / perRow_;
    palette_ = std::make_shared<platform::ui::Panel>();
    palette_->move(kPaletteLeft, paletteTop);
    // With 18 tiles at 4 a row, rows is (18 + 3) / 4 = 5, and the last row holds tiles 16 and 17.
    palette_->setSize(perRow_ * tileSize_, rows * tileSize_);
    for (int k = 0; k < tiles_; ++k) {
        // The label may have fewer drawables than frames. A tile without one leaves its place
        // blank, and the tiles after it keep their positions.
        const auto& drawable = k < static_cast<int>(idle->drawables.size()) ? idle->drawables[k] : nullptr;
        if (!drawable) continue;
        auto tile = std::make_shared<platform::ui::Picture>();
        tile->move((k % perRow_) * tileSize_, (k / perRow_) * tileSize_);
        tile->setSize(tileSize_, tileSize_);
        showDrawable(*tile, *drawable);
        palette_->addChild(std::move(tile));
    }
    addChild(palette_);
    pressArea_ = std::make_shared<platform::ui::Picture>();
    // Matches the palette's place and size, so that a press maps directly onto the tile grid.
    pressArea_->move(palette_->x, palette_->y);
    pressArea_->setSize(palette_->width, palette_->height);
    pressArea_->pressSignal.add(this, [this](double px, double py) { pick(px, py); });
    addChild(pressArea_);
    height = paletteTop + palette_->height;
}

void TileMapDataValueEditor::pick(double px, double py) {
    const auto map = liveValue<TileMapData>();
    // Negative points are turned away before the casts, which cut toward zero and would make -0.5
    // of a tile column 0.
    if (!map || px < 0 || py < 0) return;
    const int column = static_cast<int>(px / tileSize_), row = static_cast<int>(py / tileSize_);
    // Without this a press beyond the right edge would name a tile of the next row: at 4 a row,
    // column 4 of row 0 gives k = 4, which is column 0 of row 1.
    if (column >= perRow_) return;
    const int k = row * perRow_ + column;
    // The last row can be partly empty: with 18 tiles at 4 a row, column 2 of row 4 gives k = 18,
    // which is no tile.
    if (k >= tiles_) return;
    map->selectedTileX = k % perRow_;
    map->selectedTileY = k / perRow_;
    tileX_->setValue(map->selectedTileX);
    tileY_->setValue(map->selectedTileY);
}

void TileMapDataValueEditor::stepped(bool column) {
    const auto map = liveValue<TileMapData>();
    if (!map) return;
    const auto& stepper = column ? tileX_ : tileY_;
    // A reference into the map, so the last line shows whatever the field holds after the check,
    // not what the stepper asked for.
    int32_t& selected = column ? map->selectedTileX : map->selectedTileY;
    selected = static_cast<int32_t>(stepper->value());
    if (column)
        systems::TileMapSystem::checkSelectedTileX(entity_);
    else
        systems::TileMapSystem::checkSelectedTileY(entity_);
    stepper->setValue(selected);
}

// The listeners go first, so that no signal reaches the widget while its children and base are
// taken down.
void TileMapDataValueEditor::dispose() {
    editButton_->clickSignal.remove(this);
    tileX_->changeSignal.remove(this);
    tileY_->changeSignal.remove(this);
    pressArea_->pressSignal.remove(this);
    removeChild(*pressArea_);
    removeChild(*palette_);
    Editor::dispose();
}

}  // namespace brenvale::views::valueEditors
