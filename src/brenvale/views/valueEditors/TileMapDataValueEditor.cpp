/*
 * Writes a tile map as a sparse list of cells and rebuilds the full grid from it. serialize walks
 * the columns and lists the filled cells; deserialize makes an empty grid of the declared size and
 * then places the triples one by one. checkSize is asked before the grid is made and again before
 * a column grows. copy and setTo carry only the offsets and cells, so the selected tile and the
 * editing flag stay behind.
 */
#include "brenvale/views/valueEditors/TileMapDataValueEditor.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>

#include "brenvale/objects/TileMapData.h"
#include "brenvale/utils/DataOperations.h"
#include "brenvale/utils/TooLargeError.h"
#include "brenvale/views/valueEditors/QuotedList.h"
#include "platform/reflect/ClassInfo.h"
#include "platform/reflect/NumberText.h"
#include "platform/reflect/Record.h"

namespace brenvale::views::valueEditors {

using objects::TileMapData;
using platform::reflect::Record;

namespace {

// Refuses a map of that many columns whose longest column has that many rows.
void checkSize(std::int64_t columns, std::int64_t rows) {
    // Both counts are 64-bit, so the product of two int-sized numbers cannot overflow. Zero rows
    // count as one, because a column takes up a vector even without cells: 3 columns by 0 rows
    // weigh 3.
    if (columns * std::max<std::int64_t>(rows, 1) <= TileMapData::maxCells) return;
    throw utils::TooLargeError("a tile map of " + std::to_string(columns) + " columns by " +
                               std::to_string(rows) + " rows passes the " +
                               std::to_string(TileMapData::maxCells) + " cells a map may have");
}

int32_t intOf(const Record& record, const std::string& key) {
    return platform::reflect::toInt32(record.get(key).toNumber());
}

// cells is a vector of vectors, so the assignment copies the numbers themselves and the two maps
// can change independently.
Value mapWith(const TileMapData& from) {
    auto map = std::make_shared<TileMapData>();
    map->offsetX = from.offsetX;
    map->offsetY = from.offsetY;
    map->cells = from.cells;
    return map;
}

}  // namespace

std::string TileMapDataValueEditor::serialize(const std::string& name, const Value& value) {
    const auto map = value.objectAs<TileMapData>();
    if (!map) return {};
    std::vector<std::string> triples;
    for (int c = 0; c < map->columns(); ++c) {
        const auto& column = map->cells[c];
        // Each column is walked to its own length, since columns may differ. Column 0 as [empty,
        // 5] and column 1 as [3, empty] give the triples 0,1,5 and 1,0,3.
        for (std::size_t r = 0; r < column.size(); ++r) {
            if (column[r] == TileMapData::emptyCell) continue;
            triples.push_back(std::to_string(c));
            triples.push_back(std::to_string(r));
            triples.push_back(std::to_string(column[r]));
        }
    }
    const std::string text = "{offsetX:'" + std::to_string(map->offsetX) + "',offsetY:'" +
                             std::to_string(map->offsetY) + "',width:'" + std::to_string(map->columns()) +
                             "',height:'" + std::to_string(map->rows()) + "',cells:'" + quotedList(triples) +
                             "'}";
    return attributeText(name, text);
}

Value TileMapDataValueEditor::deserialize(const std::string& text) {
    const Value parsed = utils::DataOperations::stringToObject(text);
    const Record& record = parsed.record();
    auto map = std::make_shared<TileMapData>();
    map->offsetX = intOf(record, "offsetX");
    map->offsetY = intOf(record, "offsetY");
    // Negative sizes become 0 here, because the vectors below take unsigned counts and would see a
    // huge number.
    const int width = std::max(intOf(record, "width"), 0);
    const int height = std::max(intOf(record, "height"), 0);
    // Comes before the allocation, so an oversized grid is refused without taking its memory.
    checkSize(width, height);
    map->cells.assign(width, std::vector<int32_t>(height, TileMapData::emptyCell));

    const platform::reflect::List items = readQuotedList(record.get("cells").toText());
    // Only whole triples are read: 7 items give the triples at 0 and 3, and the seventh item is
    // ignored.
    for (std::size_t i = 0; i + 2 < items.size(); i += 3) {
        const int32_t column = platform::reflect::toInt32(items[i].toNumber());
        const int32_t row = platform::reflect::toInt32(items[i + 1].toNumber());
        // The width is fixed by the record, so a column cannot be added as a row can. The throw
        // drops the partly filled map.
        if (column < 0 || column >= width) throw std::out_of_range("tile map cell outside the map's width");
        // A row past the height lengthens its column; a negative row names no cell.
        if (row < 0) continue;
        auto& cells = map->cells[column];
        if (row >= static_cast<int32_t>(cells.size())) {
            // Weighs the map as if every column were as long as this one: width 10 and row 99
            // count as 1000 cells. The row is widened before adding 1, which would overflow at the
            // largest int32_t.
            checkSize(width, std::int64_t{row} + 1);
            cells.resize(row + 1, TileMapData::emptyCell);
        }
        // When two triples name the same cell, the later one wins.
        cells[row] = platform::reflect::toInt32(items[i + 2].toNumber());
    }
    return map;
}

Value TileMapDataValueEditor::copy(const Value& value) {
    const auto map = value.objectAs<TileMapData>();
    return map ? mapWith(*map) : Value();
}

bool TileMapDataValueEditor::compare(const Value&, const Value&) {
    return false;
}

void TileMapDataValueEditor::setTo(Object& target, const std::string& field, const Value& source) {
    const auto from = source.objectAs<TileMapData>();
    if (!from) return;
    // The map already in the field takes the new contents and stays the same object, with its own
    // selection and editing flag.
    if (const auto held = platform::reflect::getField(target, field).objectAs<TileMapData>()) {
        held->offsetX = from->offsetX;
        held->offsetY = from->offsetY;
        held->cells = from->cells;
    } else {
        platform::reflect::setField(target, field, mapWith(*from));
    }
}

}  // namespace brenvale::views::valueEditors
