/*
 * Tests the text form of a tile map and the limits on reading it. Cells are stored column by
 * column, with -1 for an empty one, and written as a flat list of column, row and tile for the set
 * cells only. Reading rebuilds the columns from width and height and applies the triples to them,
 * which is where a map can grow, fail or be refused. Copying and assigning are checked for columns
 * that are not shared.
 */
#include "brenvale/views/valueEditors/TileMapDataValueEditor.h"

#include <gtest/gtest.h>

#include <memory>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "brenvale/components/TileMap.h"
#include "brenvale/objects/TileMapData.h"
#include "brenvale/utils/TooLargeError.h"

namespace brenvale::views::valueEditors {
namespace {

using objects::TileMapData;
using Editor = TileMapDataValueEditor;
using Columns = std::vector<std::vector<int32_t>>;

std::shared_ptr<TileMapData> mapOf(Columns cells, int offsetX = 0, int offsetY = 0) {
    auto m = std::make_shared<TileMapData>();
    m->cells = std::move(cells);
    m->offsetX = offsetX;
    m->offsetY = offsetY;
    return m;
}

std::shared_ptr<TileMapData> read(const std::string& text) {
    return Editor::deserialize(text).objectAs<TileMapData>();
}

std::string written(const Value& v) {
    pugi::xml_document doc;
    // EXPECT rather than ASSERT, since ASSERT needs a function that returns void.
    EXPECT_TRUE(doc.load_string(("<e" + Editor::serialize("map", v) + "/>").c_str()));
    return doc.document_element().attribute("map").value();
}

TEST(TileMapDataValueEditorTest, WritesTheSetCellsAsTriples) {
    struct Case {
        const char* what;
        std::shared_ptr<TileMapData> map;
        const char* text;
    };
    // In the first map cells[0][1] is 5 and cells[1][0] is 3, giving the triples 0,1,5 and 1,0,3.
    // Width is the number of columns; a map without columns has none to take a height from and
    // writes 0.
    const Case cases[] = {
        {"two cells", mapOf({{-1, 5}, {3, -1}}),
         "{offsetX:'0',offsetY:'0',width:'2',height:'2',cells:'['0','1','5','1','0','3']'}"},
        {"no cell set", mapOf({{-1, -1, -1}}, -2, 7),
         "{offsetX:'-2',offsetY:'7',width:'1',height:'3',cells:'[]'}"},
        {"no column", mapOf({}), "{offsetX:'0',offsetY:'0',width:'0',height:'0',cells:'[]'}"},
    };
    for (const Case& c : cases) EXPECT_EQ(written(c.map), c.text) << c.what;
}

TEST(TileMapDataValueEditorTest, CellsAt01And10WriteExactlyThoseTriplesAndReadBackWithEmptiesElsewhere) {
    const auto map = mapOf({{-1, 7, -1}, {2, -1, -1}, {-1, -1, -1}}, 3, -4);
    const std::string text = written(map);
    EXPECT_NE(text.find("cells:'['0','1','7','1','0','2']'"), std::string::npos) << text;
    const auto back = read(text);
    EXPECT_EQ(back->cells, map->cells);
    EXPECT_EQ(back->offsetX, 3);
    EXPECT_EQ(back->offsetY, -4);
    // Writing the map that was read gives the same text again, so repeated saves do not drift.
    EXPECT_EQ(written(back), text);
}

TEST(TileMapDataValueEditorTest, ReadingEdgeCases) {
    // A row past the height lengthens that column, with empty cells up to it.
    EXPECT_EQ(read("{offsetX:'0',offsetY:'0',width:'2',height:'1',cells:'['1','3','9']'}")->cells,
              (Columns{{-1}, {-1, -1, -1, 9}}));
    // A trailing part of a triple sets nothing; missing keys read as 0.
    EXPECT_EQ(read("{width:'1',height:'1',cells:'['0','0']'}")->cells, (Columns{{-1}}));
    EXPECT_EQ(read("{}")->cells, Columns{});

    // Columns do not grow as rows do: with width 2 only 0 and 1 are valid, so 2 and -1 both throw.
    const char* errors[] = {
        "{offsetX:'0',offsetY:'0',width:'2',height:'2',cells:'['2','0','1']'}",
        "{offsetX:'0',offsetY:'0',width:'2',height:'2',cells:'['-1','0','1']'}",
    };
    for (const char* text : errors) EXPECT_THROW(Editor::deserialize(text), std::out_of_range) << text;
}

TEST(TileMapDataValueEditorTest, AMapPastItsCellBoundIsRefusedHoweverItGrows) {
    // Columns times the longest column: declared, or grown by a row past the height.
    const char* tooLarge[] = {
        "{width:'100000',height:'100000',cells:'[]'}",
        "{width:'2000000',height:'0',cells:'[]'}",
        "{width:'2048',height:'1',cells:'['0','1024','1']'}",
        "{width:'1',height:'1',cells:'['0','2000000000','1']'}",
    };
    for (const char* text : tooLarge) EXPECT_THROW(Editor::deserialize(text), utils::TooLargeError) << text;
    // Exactly at the bound: 1024 columns, one of them grown to 1024 rows.
    const auto fits = read("{width:'1024',height:'1',cells:'['5','1023','2']'}");
    ASSERT_TRUE(fits);
    EXPECT_EQ(fits->cells[5].size(), 1024u);
    EXPECT_EQ(fits->cells[5][1023], 2);
}

TEST(TileMapDataValueEditorTest, CopiesOwnTheirColumnsAndNeverCompareEqual) {
    const auto map = mapOf({{1, 2}, {3, 4}}, 1, 2);
    const auto copy = Editor::copy(map).objectAs<TileMapData>();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->cells, map->cells);
    EXPECT_EQ(copy->offsetX, 1);
    EXPECT_EQ(copy->offsetY, 2);
    // Changed on the copy only; a shared column would show the 9 in the source as well.
    copy->cells[0][1] = 9;
    EXPECT_EQ(map->cells[0][1], 2);

    // Even one object against itself is unequal, so compare cannot be used to find unchanged maps.
    EXPECT_FALSE(Editor::compare(map, map));
    EXPECT_FALSE(Editor::compare(map, copy));
}

TEST(TileMapDataValueEditorTest, SetToGivesTheTargetsMapItsOwnCopy) {
    components::TileMap target;
    const auto own = target.map;
    const auto source = mapOf({{5}}, 2, 3);
    Editor::setTo(target, "map", source);
    EXPECT_EQ(target.map, own);
    EXPECT_EQ(own->cells, source->cells);
    EXPECT_EQ(own->offsetX, 2);
    own->cells[0][0] = 1;
    EXPECT_EQ(source->cells[0][0], 5);
}

}  // namespace
}  // namespace brenvale::views::valueEditors
