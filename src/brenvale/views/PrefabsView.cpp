/*
 * Shows one tile per template in a scrolling grid and keeps the tiles in a map by name, through
 * which the selected entity's prefab finds the tile to frame. update() throws the tiles away and
 * builds them again, while the pane and grid stay until dispose(). A tile's click is passed on as
 * a prefab name, so listeners never deal with the tile itself.
 */
#include "brenvale/views/PrefabsView.h"

#include "brenvale/BrenApp.h"
#include "brenvale/components/Prefab.h"
#include "brenvale/utils/PrefabManager.h"
#include "brenvale/views/PrefabPreview.h"

namespace brenvale::views {

PrefabsView::PrefabsView() = default;

PrefabsView::~PrefabsView() {
    // Harmless after an earlier dispose(): the map is then empty and the pane null.
    dispose();
}

void PrefabsView::update() {
    width = previewSize * previewRows + 10;
    disposeTiles();
    if (!pane_) {
        pane_ = std::make_shared<platform::ui::ScrollPane>();
        pane_->setSize(width, height - 20);
        grid_ = std::make_shared<platform::ui::Panel>();
        pane_->content = grid_;
        addChild(pane_);
    }
    grid_->setSize(width - 10, 0);
    if (!BrenApp::prefabManager) return;
    // The templates' map is ordered by name as text, code unit by code unit.
    int i = 0;
    for (const auto& [name, templ] : BrenApp::prefabManager->gamePrefabs()) {
        auto tile = std::make_shared<PrefabPreview>(name, previewSize);
        tile->move((i % previewRows) * previewSize, (i / previewRows) * previewSize);
        tile->creationSignal.add(
            this, [this](PrefabPreview* clicked) { prefabCreationSignal.dispatch(clicked->name); });
        grid_->addChild(tile);
        // The grid grows with the last tile. With 75 px tiles, 3 to a row, the fourth (i = 3)
        // lands at x 0, y 75 and makes the grid 150 high.
        grid_->height = tile->y + previewSize;
        tiles_.emplace(name, std::move(tile));
        ++i;
    }
}

void PrefabsView::showEntityHandler(const std::shared_ptr<platform::ecs::Entity>& entity) {
    if (framed_) framed_->highlight(false);
    framed_ = nullptr;
    const auto prefab = entity ? entity->get<components::Prefab>() : nullptr;
    if (!prefab) return;
    const auto it = tiles_.find(prefab->name);
    // A prefab without a template in the grid leaves no tile framed and the scroll position
    // unchanged.
    if (it == tiles_.end()) return;
    framed_ = it->second.get();
    framed_->highlight(true);
    // The pane needs no null check, since tiles exist only between an update() that built it and
    // the next dispose().
    pane_->setScrollY(framed_->y);
}

void PrefabsView::disposeTiles() {
    for (const auto& [name, tile] : tiles_) {
        tile->creationSignal.remove(this);
        if (grid_) grid_->removeChild(*tile);
        tile->dispose();
    }
    tiles_.clear();
    // framed_ does not own its tile. Left set, it would dangle and the next showEntityHandler()
    // would call into a destroyed tile.
    framed_ = nullptr;
}

void PrefabsView::dispose() {
    disposeTiles();
    prefabCreationSignal.removeAll();
    if (pane_) removeChild(*pane_);
    pane_.reset();
    grid_.reset();
}

}  // namespace brenvale::views
