/*
 * Tests the tile map renderer at two levels: static helpers for vertices, the view window and tile
 * selection are called directly and their numbers compared, while the drawing tests render a frame
 * and read pixels back. The fixture makes a 4 × 4 sheet of 16 px tiles in known colours, so a
 * pixel's colour tells which tile was drawn there. Buffers are built when an entity joins an
 * engine that has the system, so a drawing test calls addSystem() before tileMap(), and later cell
 * edits show only after the update signal.
 */
#include "brenvale/systems/TileMapSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SpriteRendererTestScene.h"
#include "brenvale/components/TileMap.h"
#include "brenvale/utils/AssetManager.h"
#include "brenvale/utils/AssetManagerTestFixture.h"

namespace render_test {
namespace {

using brenvale::components::TileMap;
using brenvale::objects::TileMapData;
using brenvale::systems::TileMapSystem;
using brenvale::utils::AssetManager;
using Columns = std::vector<std::vector<int32_t>>;
using Window = TileMapSystem::Window;

constexpr int kTile = 16;
constexpr Rgba grey{128, 128, 128, 255};

// Tile n of the 4 × 4 sheet: red, green, blue, white, then grey.
Rgba tileColour(int n) {
    // Tiles 4 to 15 share grey, so only tiles 0 to 3 can be told apart by colour; the drawing
    // tests keep to those.
    const Rgba colours[] = {red, green, blue, white};
    return n < 4 ? colours[n] : grey;
}

class TileMapTest : public RenderScene {
protected:
    void configure() override {
        BrenApp::assetManager = std::make_shared<AssetManager>();
        const auto sheet = brenvale::utils::testing::picture(4 * kTile, 4 * kTile, [](int x, int y) {
            // Tiles are numbered row by row: pixel (20, 16) gives 16 / 16 * 4 + 20 / 16 = 5, which
            // is grey.
            const Rgba c = tileColour(y / kTile * 4 + x / kTile);
            return std::array<std::uint8_t, 4>{std::uint8_t(c[0]), std::uint8_t(c[1]), std::uint8_t(c[2]),
                                               255};
        });
        BrenApp::assetManager->makeCustomDataFromTileset("tiles", brenvale::utils::testing::pngBytes(sheet),
                                                         kTile);
    }

    // Kept out of configure() so that a test can also draw a map with no tile system in the
    // engine.
    void addSystem() {
        tiles = std::make_shared<TileMapSystem>();
        engine().addSystem(tiles, brenvale::systems::SystemPriorities::render);
    }
    // The TileMap goes on before the entity joins the engine, since the system builds its buffers
    // at that moment; tests read them straight after this returns, without a frame.
    EntityPtr tileMap(Columns cells, double x, double y) {
        const auto e = spriteOf("map", BrenApp::assetManager->findRenderData("tiles"), x, y, 1, false);
        auto t = std::make_shared<TileMap>();
        t->map->cells = std::move(cells);
        e->add(t);
        engine().addEntity(e);
        return e;
    }
    static TileMap& mapOf(const EntityPtr& e) { return *e->get<TileMap>(); }

    std::shared_ptr<TileMapSystem> tiles;
};

// Three columns of two rows give 6 cells × 4 vertices × 6 floats. Cell n is column × 2 + row, so
// the skipped cell 3 is (1, 1), the empty one, which still takes up its four vertices.
TEST_F(TileMapTest, VerticesGoColumnByColumnCentredOnMultiplesOfTheTileSize) {
    TileMapData map;
    map.cells = {{0, 1}, {2, -1}, {3, 5}};
    const auto& tileSet = *BrenApp::assetManager->findRenderData("tiles");
    const std::vector<float> v = TileMapSystem::buildVertices(map, tileSet, *BrenApp::assetManager);
    ASSERT_EQ(v.size(), 6u * 4 * 6);
    const auto vertex = [&](int n) { return &v[6 * n]; };
    // The centres, from the second vertex (centre − half a tile on both axes) of each quad.
    const float centres[6][2] = {{0, 0}, {0, 16}, {16, 0}, {16, 16}, {32, 0}, {32, 16}};
    for (int cell = 0; cell < 6; ++cell) {
        if (cell == 3) continue;
        EXPECT_FLOAT_EQ(vertex(4 * cell + 1)[0], centres[cell][0] - 8) << cell;
        EXPECT_FLOAT_EQ(vertex(4 * cell + 1)[1], centres[cell][1] - 8) << cell;
    }
    // Cell (2, 1) starts at vertex 20: its first corner is bottom-left, tile 5 at (16, 16) in the sheet.
    const float inset = 0.5f / 64;
    // The centre (32, 16) puts the bottom-left corner at (32 − 8, 16 + 8) = (24, 24). Tile 5 spans
    // 16 to 32 on both axes of the 64 px sheet, and its texture corner is pulled half a texel
    // inwards: u up from 16 / 64, v down from 32 / 64.
    const float* first = vertex(20);
    EXPECT_FLOAT_EQ(first[0], 24);
    EXPECT_FLOAT_EQ(first[1], 24);
    EXPECT_FLOAT_EQ(first[2], 0);
    EXPECT_FLOAT_EQ(first[3], 16.0f / 64 + inset);
    EXPECT_FLOAT_EQ(first[4], 32.0f / 64 - inset);
    EXPECT_FLOAT_EQ(first[5], 1);
    // The empty cell (1, 1): four vertices far outside any view.
    for (int n = 12; n < 16; ++n) {
        EXPECT_EQ(vertex(n)[0], TileMapSystem::emptyCellPosition);
        EXPECT_EQ(vertex(n)[1], TileMapSystem::emptyCellPosition);
    }

    // Map offsets count in whole tiles: 1 and −1 move the first centre from (0, 0) to (16, −16).
    map.offsetX = 1;
    map.offsetY = -1;
    const std::vector<float> shifted = TileMapSystem::buildVertices(map, tileSet, *BrenApp::assetManager);
    EXPECT_FLOAT_EQ(shifted[6 * 1 + 0], 16 - 8);
    EXPECT_FLOAT_EQ(shifted[6 * 1 + 1], -16 - 8);
}

// The second column has one cell against three in the first, yet 2 × 3 quads come out. Without the
// filling, column × rows + row would no longer find the right quad after a short column.
TEST_F(TileMapTest, ShortColumnsAreFilledWithEmptyCellsSoEveryQuadKeepsItsPlace) {
    TileMapData map;
    map.cells = {{0, 1, 2}, {3}};
    const auto v = TileMapSystem::buildVertices(map, *BrenApp::assetManager->findRenderData("tiles"),
                                                *BrenApp::assetManager);
    ASSERT_EQ(v.size(), 6u * 4 * 6);
    EXPECT_FLOAT_EQ(v[6 * (4 * 3 + 1)], 16 - 8);                      // cell (1, 0)
    EXPECT_EQ(v[6 * (4 * 4 + 1)], TileMapSystem::emptyCellPosition);  // (1, 1), missing
}

TEST(TileMapWindowTest, TheWindowCoversTheCellsInTheCamerasView) {
    struct Case {
        const char* what;
        TileMapSystem::Grid grid;
        TileMapSystem::View view;
        std::optional<Window> expected;
    };
    // A window is first column, end column, first row, end row, with the ends exclusive. With 64
    // px tiles a camera at 200 starts in column 200 / 64 = 3, and its right edge at 1000 lies in
    // column 15, so the end is 16, or 10 when the map has just ten columns. An offset of (2, 1)
    // tiles and a map position of (128, 64) are the same shift, hence equal windows.
    const Case cases[] = {
        {"camera at 200", {100, 100, 0, 0, 64}, {200, 0, 800, 500}, Window{3, 16, 0, 8}},
        {"fewer columns", {10, 100, 0, 0, 64}, {200, 0, 800, 500}, Window{3, 10, 0, 8}},
        {"left of the map", {100, 100, 0, 0, 64}, {-1000, 0, 800, 500}, std::nullopt},
        {"above and left", {20, 20, 0, 0, 64}, {-100, -100, 800, 500}, Window{0, 11, 0, 6}},
        {"shifted map", {100, 100, 2, 1, 64}, {200, 0, 800, 500}, Window{1, 14, 0, 7}},
        {"moved map", {100, 100, 0, 0, 64, 128, 64}, {200, 0, 800, 500}, Window{1, 14, 0, 7}},
        {"past the last column", {3, 3, 0, 0, 64}, {192, 0, 800, 500}, std::nullopt},
        {"no rows", {3, 0, 0, 0, 64}, {0, 0, 800, 500}, std::nullopt},
        {"no tile size", {3, 3, 0, 0, 0}, {0, 0, 800, 500}, std::nullopt},
        {"camera very far", {3, 3, 0, 0, 64}, {1e300, -1e300, 800, 500}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(TileMapSystem::window(c.grid, c.view), c.expected) << c.what;
}

TEST_F(TileMapTest, CellsAreDrawnAsTilesWhenTheApplicationAddsTheSystem) {
    addSystem();
    const auto e = tileMap({{0, 1}, {2, -1}, {3, 0}}, 100, 100);
    const auto& sprite = *e->get<SpriteRenderer>();
    // Joining the engine has already hidden the plain sprite and set forceDraw; no frame has run
    // yet.
    EXPECT_FALSE(sprite.visible);
    EXPECT_TRUE(sprite.forceDraw);
    // Six indices for each of the six cells, the empty one included.
    EXPECT_EQ(mapOf(e).indeces.size(), 6u * 6);
    frame();
    // Tile (c, r) covers 100 + 16c … 116 + 16c across and likewise down.
    EXPECT_TRUE(near(pixel(108, 108), red));
    EXPECT_TRUE(near(pixel(108, 124), green));
    EXPECT_TRUE(near(pixel(124, 108), blue));
    EXPECT_TRUE(near(pixel(124, 124), background, 2));
    EXPECT_TRUE(near(pixel(140, 108), white));
    EXPECT_TRUE(near(pixel(140, 124), red));
    EXPECT_TRUE(near(pixel(150, 108), background, 2));

    // The sprite's alpha fades the map.
    e->get<SpriteRenderer>()->alpha = 0.5;
    frame();
    EXPECT_TRUE(near(pixel(140, 108), {139, 138, 143, 255}));
}

TEST_F(TileMapTest, ChangesShowOnceTheUpdateSignalIsRaised) {
    addSystem();
    const auto e = tileMap({{0}}, 100, 100);
    // The buffers already hold tile 0, so this edit alone leaves the cell red.
    mapOf(e).map->cells[0][0] = 1;
    frame();
    EXPECT_TRUE(near(pixel(108, 108), red));
    // A longer map drawn from buffers made for the shorter one keeps to what was built.
    mapOf(e).map->cells = {{1, 2}, {3, 3}};
    frame();
    // This pixel is in row 1, which the buffers built for a single cell do not hold.
    EXPECT_TRUE(near(pixel(108, 124), background, 2));

    // The signal rebuilds the buffers from the present cells, so (0, 0) turns to tile 1 and (1, 1)
    // to tile 3.
    mapOf(e).updateTileMapSignal().dispatch(e);
    frame();
    EXPECT_TRUE(near(pixel(108, 108), green));
    EXPECT_TRUE(near(pixel(124, 124), white));
}

TEST_F(TileMapTest, WithoutTheSystemTheMapShowsAsItsPlainSprite) {
    const auto e = tileMap({{1, 1}, {1, 1}}, 100, 100);
    EXPECT_TRUE(mapOf(e).vertexBuffer.empty());
    frame();
    // The cells all name tile 1, green, so red shows that they were not read.
    EXPECT_TRUE(near(pixel(108, 108), red));  // frame 0 of the tile set
    EXPECT_TRUE(near(pixel(124, 124), background, 2));
}

TEST_F(TileMapTest, RemovalReleasesTheBuffersAndLeavesTheSpriteHidden) {
    addSystem();
    const auto e = tileMap({{0, 1}}, 100, 100);
    EXPECT_EQ(mapOf(e).vertexBuffer.size(), 1u);
    EXPECT_TRUE(mapOf(e).indexBuffer);
    engine().removeEntity(e);
    EXPECT_TRUE(mapOf(e).vertexBuffer.empty());
    EXPECT_FALSE(mapOf(e).indexBuffer);
    EXPECT_TRUE(mapOf(e).indeces.empty());
    // The test still holds the entity after its removal, so a listener left behind would still be
    // reachable through this signal.
    EXPECT_EQ(mapOf(e).updateTileMapSignal().numListeners(), 0u);
    EXPECT_FALSE(e->get<SpriteRenderer>()->visible);
    EXPECT_TRUE(e->get<SpriteRenderer>()->forceDraw);

    // A map without cells makes no buffers and draws nothing.
    const auto empty = tileMap({}, 100, 100);
    EXPECT_FALSE(mapOf(empty).indexBuffer);
    frame();
    EXPECT_TRUE(near(pixel(108, 108), background, 2));
}

TEST_F(TileMapTest, MapsLargerThanOneRunOfIndicesDrawEveryVisibleTile) {
    addSystem();
    // 300 × 60 = 18000 cells: more than one run of 16-bit indices.
    Columns cells(300, std::vector<int32_t>(60, 2));
    // 273 × 60 + 10 = 16390. At four vertices a cell, 16-bit indices reach 65536 / 4 = 16384
    // cells, so column 273 starts in the first run at cell 16380 and crosses into the second at
    // row 4.
    cells[273][10] = 3;  // cell 16390, in the second run
    // This position brings column 273 to screen x 0 to 16, so one strip of pixels shows row 0 from
    // the first run and rows 10 and 11 from the second.
    const auto e = tileMap(std::move(cells), -273 * 16, 0);
    EXPECT_EQ(mapOf(e).vertexBuffer.size(), 2u);
    frame();
    EXPECT_TRUE(near(pixel(8, 8), blue));
    EXPECT_TRUE(near(pixel(8, 168), white));
    EXPECT_TRUE(near(pixel(8, 184), blue));
}

TEST_F(TileMapTest, SelectedTilesAreKeptWithinTheTileSetsSide) {
    const auto e = tileMap({{0}}, 0, 0);
    struct Case {
        int selected, kept;
    };
    const Case cases[] = {{7, 4}, {4, 4}, {2, 2}};
    auto& map = *mapOf(e).map;
    for (const Case& c : cases) {
        // Both are set anew in each pass because the checks below overwrite them.
        map.selectedTileX = map.selectedTileY = c.selected;
        // Each check touches its own axis: with 7 selected, X drops to 4 while Y stays 7 until its
        // own call. The limit is the sheet's four tiles a side, and 4 itself is kept.
        TileMapSystem::checkSelectedTileX(e);
        EXPECT_EQ(map.selectedTileX, c.kept) << c.selected;
        EXPECT_EQ(map.selectedTileY, c.selected);
        TileMapSystem::checkSelectedTileY(e);
        EXPECT_EQ(map.selectedTileY, c.kept) << c.selected;
    }
}

}  // namespace
}  // namespace render_test
