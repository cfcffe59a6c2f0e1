#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "brenvale/node/TileMapNode.h"
#include "brenvale/objects/RenderData.h"
#include "brenvale/objects/TileMapData.h"
#include "brenvale/systems/SubscribingSystem.h"

namespace brenvale::utils {
class AssetManager;
}

namespace brenvale::systems {

// Draws tile maps: the sprite's drawable names the tile set (its asset, whose "idle" frames
// are the tiles) and gives the tile size (its width). All cells go into GPU buffers when a map
// is filed or its updateTileMapSignal is raised; each drawing pass draws only the cells in the
// camera's window, in the sprite's turn. The frame update does nothing.
class TileMapSystem : public SubscribingSystem<node::TileMapNode> {
public:
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;

    // Floats a vertex in the built list: (x, y, 0, u, v, 1).
    static constexpr int floatsPerVertex = 6;
    // Where empty cells are put: a quad of no size far outside any view.
    static constexpr float emptyCellPosition = -99999;

    // The cells to draw: columns left … right − 1, rows top … bottom − 1.
    struct Window {
        int left = 0, right = 0, top = 0, bottom = 0;
        bool operator==(const Window&) const = default;
    };

    // The selected tile column (row) of the entity's map brought down to side, the square root
    // of the tile set's frame count cut to a whole number, when it lies above it.
    static void checkSelectedTileX(const EntityPtr& entity);
    static void checkSelectedTileY(const EntityPtr& entity);

    // Rebuilds the buffers of the entity's map (listener of its updateTileMapSignal).
    static void updateTileMap(const EntityPtr& entity);
    // Draws the cells of the entity's map that fall into the viewport entity's view.
    static void render(const EntityPtr& entity, const EntityPtr& viewportEntity);

    // Four vertices a cell, column by column and row by row within a column, with the tile
    // size and the frames of the tile set of the sprite's drawable. Empty when there is no
    // asset manager.
    static std::vector<float> buildVertices(const objects::TileMapData& map,
                                            const objects::RenderData& tileSet,
                                            const utils::AssetManager& assets);
    // What the window is computed from.
    struct View {
        double cameraX = 0, cameraY = 0;
        double width = 0, height = 0;
    };
    struct Grid {
        int columns = 0, rows = 0;
        int offsetX = 0, offsetY = 0;
        double tileSize = 0;
        double x = 0, y = 0;  // the map entity's position
    };
    // The cells of the grid seen from the view; none when no cell is seen.
    static std::optional<Window> window(const Grid& grid, const View& view);

private:
    void nodeAdded(const NodePtr& node) override;
    void nodeRemoved(const NodePtr& node) override;
};

}  // namespace brenvale::systems
