#pragma once

#include <cstdint>
#include <vector>

#include "platform/reflect/Object.h"

namespace brenvale::objects {

// A grid of tiles, column by column: cells[column][row] is a frame of the tile set's "idle"
// label, or emptyCell. Every column is as long as the first, which the drawing counts rows by.
class TileMapData : public platform::reflect::Object {
    BV_REFLECT(TileMapData)
public:
    static constexpr int32_t emptyCell = -1;
    // The most cells a map covers, counted as its columns times its longest column: a 1024 × 1024 map.
    // Its drawing takes some 120 bytes a cell, so a larger map is refused when read, and not drawn.
    static constexpr std::int64_t maxCells = std::int64_t{1} << 20;

    std::vector<std::vector<int32_t>> cells;
    // The map's shift in whole tiles, added to every column and row number.
    int32_t offsetX = 0;
    int32_t offsetY = 0;

    // The inspector's editing state, never saved: the tile picked in the tile set, and
    // whether clicks paint it.
    int32_t selectedTileX = 0;
    int32_t selectedTileY = 0;
    bool bEditing = false;

    int columns() const { return static_cast<int>(cells.size()); }
    // The length of the first column; 0 without columns.
    int rows() const { return cells.empty() ? 0 : static_cast<int>(cells.front().size()); }
};

}  // namespace brenvale::objects
