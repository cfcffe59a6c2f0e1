/*
 * Lays out a grid of tile numbers in GPU buffers whenever the map's update signal is raised, and
 * draws the part a camera sees whenever the sprite's render signal is raised. nodeAdded hooks both
 * signals and raises the first at once, so a map has its buffers before its first turn.
 * updateTileMap splits the vertices into runs of cellsPerChunk cells; render picks cells with
 * window, writes indices for them and draws run by run. Both rely on cell (c, r) having the number
 * c × rows + r and four vertices.
 */
#include "brenvale/systems/TileMapSystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>

#include "brenvale/BrenApp.h"
#include "brenvale/components/Viewport.h"
#include "brenvale/systems/SpritePlacement.h"
#include "brenvale/systems/SpriteRendererSystem.h"
#include "brenvale/utils/AssetManager.h"
#include "platform/gpu/Context.h"
#include "platform/gpu/SpriteProgram.h"

namespace brenvale::systems {

using components::SpriteRenderer;
using components::TileMap;
using components::Transform;
using components::Viewport;
using objects::RenderData;
using objects::TileMapData;

namespace {

constexpr int kVerticesPerCell = 4;
constexpr int kIndicesPerCell = 6;
// Corners in the order buildVertices emits them: 0 lower left, 1 upper left, 2 upper right, 3
// lower right. The two triangles share the diagonal from 0 to 2.
constexpr std::array<uint16_t, kIndicesPerCell> kQuadCorners{0, 1, 2, 2, 3, 0};
constexpr const char* kTileLabel = "idle";

// The width alone gives the spacing in both directions, so tiles count as square.
int tileSizeOf(const RenderData& tileSet) {
    return static_cast<int>(tileSet.rect.width);
}

// The first vertex of cell n in its run of cells.
uint16_t localVertex(int cell) {
    // Numbering restarts at 0 in each run, because a run has vertex buffers of its own and indices
    // have only 16 bits: cell cellsPerChunk + 2 gets 2 × 4 = 8.
    return static_cast<uint16_t>(kVerticesPerCell * (cell % TileMap::cellsPerChunk));
}

void appendVertex(std::vector<float>& out, double x, double y, double u, double v) {
    out.insert(out.end(), {static_cast<float>(x), static_cast<float>(y), 0, static_cast<float>(u),
                           static_cast<float>(v), 1});
}

void checkSelectedTile(const TileMapSystem::EntityPtr& entity, int32_t TileMapData::*selected) {
    if (!entity || !BrenApp::assetManager) return;
    const auto tileMap = entity->get<TileMap>();
    const auto sprite = entity->get<SpriteRenderer>();
    if (!tileMap || !tileMap->map || !sprite || !sprite->drawable) return;
    const auto controller = BrenApp::assetManager->getAnimControllers(sprite->drawable->asset);
    const objects::AnimLabel* const idle = controller ? controller->label(kTileLabel) : nullptr;
    if (!idle) return;
    // Frames count from 0, so a lastFrame of 15 means 16 tiles and a side of 4: a selected 6
    // becomes 4, while 4 and anything lower stay as they are.
    const int side = static_cast<int>(std::sqrt(static_cast<double>(idle->lastFrame + 1)));
    // At most side, as far as the inspector's steppers go; the last tile of a row is side − 1.
    int32_t& value = (*tileMap->map).*selected;
    if (value > side) value = side;
}

}  // namespace

void TileMapSystem::nodeAdded(const NodePtr& node) {
    SpriteRenderer& sprite = *node->spriteRenderer;
    // A hidden sprite gets no quad of its own, which would show the tile set's drawable among the
    // tiles; the picture comes from the render listener alone.
    sprite.visible = false;
    sprite.forceDraw = true;
    // The listeners are static functions and the system serves only as the key for removing them,
    // so no handler reaches into a system object that is gone.
    sprite.renderSignal().add(this, &TileMapSystem::render);
    TileMap& tileMap = *node->tileMap;
    tileMap.updateTileMapSignal().add(this, &TileMapSystem::updateTileMap);
    // Raised only after the listener is in place; otherwise the map would have no buffers until
    // its next change.
    tileMap.updateTileMapSignal().dispatch(node->entity);
}

void TileMapSystem::nodeRemoved(const NodePtr& node) {
    node->spriteRenderer->renderSignal().remove(this);
    node->tileMap->updateTileMapSignal().remove(this);
    node->tileMap->destruct();
}

void TileMapSystem::checkSelectedTileX(const EntityPtr& entity) {
    checkSelectedTile(entity, &TileMapData::selectedTileX);
}

void TileMapSystem::checkSelectedTileY(const EntityPtr& entity) {
    checkSelectedTile(entity, &TileMapData::selectedTileY);
}

std::vector<float> TileMapSystem::buildVertices(const TileMapData& map, const RenderData& tileSet,
                                                const utils::AssetManager& assets) {
    const int tile = tileSizeOf(tileSet);
    const auto sheet = assets.findRenderData(tileSet.asset);
    // Half a texel of the sheet's width as a texture coordinate, about 0.002 for 256 pixels.
    // Corners move inward by it, so that filtering at a tile's edge does not pick up the
    // neighbouring tile.
    const double inset = sheet && sheet->data && sheet->data->width() > 0 ? 0.5 / sheet->data->width() : 0;
    const int columns = map.columns(), rows = map.rows();

    std::vector<float> out;
    out.reserve(static_cast<std::size_t>(columns) * rows * kVerticesPerCell * floatsPerVertex);
    for (int c = 0; c < columns; ++c) {
        const auto& column = map.cells[c];
        // Every column takes exactly the first column's rows, so that cell (c, r) always starts
        // at vertex 4 × (c × rows + r): missing rows are empty, extra rows never drawn anyway.
        for (int r = 0; r < rows; ++r) {
            const int value = r < static_cast<int>(column.size()) ? column[r] : TileMapData::emptyCell;
            const bool empty = value == TileMapData::emptyCell;
            // An empty cell looks up frame 0 merely to have some texture coordinates; its position
            // is what hides it.
            const auto frame = assets.findRenderData(
                utils::AssetManager::drawableKey(tileSet.asset, kTileLabel, empty ? 0 : value));
            const double px = double(c + map.offsetX) * tile, py = double(r + map.offsetY) * tile;
            // These defaults hold when the frame has no usable bitmap: iw and ih of 1 keep the
            // divisions below defined, and w of 0 hides the cell.
            double w = 0, h = 0, rx = 0, ry = 0, iw = 1, ih = 1;
            if (frame && frame->data && frame->data->width() > 0 && frame->data->height() > 0) {
                w = frame->rect.width, h = frame->rect.height, rx = frame->rect.x, ry = frame->rect.y;
                iw = frame->data->width(), ih = frame->data->height();
            }
            // A value naming no frame is shown as nothing, like an empty cell.
            const bool hidden = empty || !frame || w == 0;
            // The corners of a hidden cell all fall on one point, so its triangles cover no
            // pixels. It still takes four vertices, without which every later cell's index
            // arithmetic would be off.
            const auto corner = [&](double x, double y, double u, double v) {
                appendVertex(out, hidden ? emptyCellPosition : x, hidden ? emptyCellPosition : y, u, v);
            };
            // (px, py) is the tile's centre and y grows downward. With 32-pixel tiles and frames
            // and no offset, column 2 has px = 64 and spans x from 48 to 80.
            corner(px - w / 2, py + h / 2, rx / iw + inset, (ry + h) / ih - inset);
            corner(px - w / 2, py - h / 2, rx / iw + inset, ry / ih + inset);
            corner(px + w / 2, py - h / 2, (rx + w) / iw - inset, ry / ih + inset);
            corner(px + w / 2, py + h / 2, (rx + w) / iw - inset, (ry + h) / ih - inset);
        }
    }
    return out;
}

void TileMapSystem::updateTileMap(const EntityPtr& entity) {
    if (!entity) return;
    const auto tileMap = entity->get<TileMap>();
    const auto sprite = entity->get<SpriteRenderer>();
    if (!tileMap) return;
    // Comes before the checks, so that a map failing one of them is not drawn with its former
    // tiles. The index list is filled by push_back below and has to start empty.
    tileMap->destruct();
    if (!tileMap->map || !sprite || !sprite->drawable || !BrenApp::assetManager) return;
    const TileMapData& map = *tileMap->map;
    // Maps made in code are held to the bound the reader keeps documents to.
    if (std::int64_t{map.columns()} * map.rows() > TileMapData::maxCells) return;
    const int cells = map.columns() * map.rows();
    if (cells == 0) return;

    const std::vector<float> vertices = buildVertices(map, *sprite->drawable, *BrenApp::assetManager);
    tileMap->indeces.reserve(static_cast<std::size_t>(cells) * kIndicesPerCell);
    for (int n = 0; n < cells; ++n)
        for (const uint16_t corner : kQuadCorners) tileMap->indeces.push_back(localVertex(n) + corner);
    // Buffers need the GL context; without one the map only keeps its index list.
    if (!BrenApp::context) return;

    std::vector<float> positions, uvas;
    for (int first = 0; first < cells; first += TileMap::cellsPerChunk) {
        const int count = std::min(TileMap::cellsPerChunk, cells - first);
        positions.clear();
        uvas.clear();
        const auto from = vertices.begin() + std::ptrdiff_t(first) * kVerticesPerCell * floatsPerVertex;
        // Each six-float vertex is cut in two: x, y, 0 go to the position buffer and u, v, 1 to
        // the other, matching the two attributes render binds.
        for (int v = 0; v < count * kVerticesPerCell; ++v) {
            const auto vertex = from + std::ptrdiff_t(v) * floatsPerVertex;
            positions.insert(positions.end(), vertex, vertex + 3);
            uvas.insert(uvas.end(), vertex + 3, vertex + 6);
        }
        TileMap::Chunk chunk{platform::gpu::VertexBuffer(count * kVerticesPerCell, 3),
                             platform::gpu::VertexBuffer(count * kVerticesPerCell, 3)};
        chunk.positions.upload(positions);
        chunk.uvas.upload(uvas);
        tileMap->vertexBuffer.push_back(std::move(chunk));
    }
    // Sized for all cells, the most one pass can draw, so render can upload any smaller selection
    // into it.
    tileMap->indexBuffer = std::make_unique<platform::gpu::IndexBuffer>(cells * kIndicesPerCell);
    tileMap->indexBuffer->upload(tileMap->indeces);
    // The size the buffers were built with. The map may be resized before its next rebuild, and
    // render must number cells by the old row count until then.
    tileMap->builtColumns = map.columns();
    tileMap->builtRows = map.rows();
}

std::optional<TileMapSystem::Window> TileMapSystem::window(const Grid& grid, const View& view) {
    // The tests here and below are written as negations so that a NaN also ends in no window,
    // since every comparison with it is false.
    if (!(grid.tileSize > 0) || grid.columns <= 0 || grid.rows <= 0) return std::nullopt;
    // With the map at 0, no offset, 32-pixel tiles, a camera at 100 and a view 640 wide, cellX is
    // 3 and right is 3 + 20 + 1 = 24. A grid of 20 columns cuts that to columns 3 … 19.
    const double cellX = std::floor((view.cameraX - grid.x) / grid.tileSize) - grid.offsetX;
    const double cellY = std::floor((view.cameraY - grid.y) / grid.tileSize) - grid.offsetY;
    const double right = cellX + std::floor(view.width / grid.tileSize) + 1;
    const double bottom = cellY + std::floor(view.height / grid.tileSize) + 1;
    // Compared as reals: a camera far away must not overflow an int.
    const double left = std::max(cellX, 0.0), top = std::max(cellY, 0.0);
    if (!(left < grid.columns) || !(right > 0) || !(top < grid.rows) || !(bottom > 0)) return std::nullopt;
    return Window{static_cast<int>(left), static_cast<int>(std::min<double>(right, grid.columns)),
                  static_cast<int>(top), static_cast<int>(std::min<double>(bottom, grid.rows))};
}

void TileMapSystem::render(const EntityPtr& entity, const EntityPtr& viewportEntity) {
    if (!entity || !viewportEntity) return;
    const auto tileMap = entity->get<TileMap>();
    const auto sprite = entity->get<SpriteRenderer>();
    const auto transform = entity->get<Transform>();
    const auto cameraTransform = viewportEntity->get<Transform>();
    const auto viewport = viewportEntity->get<Viewport>();
    if (!tileMap || !tileMap->map || !sprite || !transform || !cameraTransform || !viewport) return;
    const auto& context = SpriteRendererSystem::context;
    if (!context || !viewport->instantiated() || !tileMap->indexBuffer || tileMap->vertexBuffer.empty())
        return;
    const std::shared_ptr<RenderData> drawable = sprite->drawable;
    if (!drawable || !drawable->texture || sprite->alpha <= 0) return;

    const Grid grid{tileMap->builtColumns, tileMap->builtRows, tileMap->map->offsetX, tileMap->map->offsetY,
                    drawable->rect.width,  transform->x,       transform->y};
    const auto seen =
        window(grid, {cameraTransform->x, cameraTransform->y, viewport->width, viewport->height});
    if (!seen) return;

    const Placement placement = spritePlacement(*transform, *sprite, *drawable, nullptr);
    // A sprite in viewport space takes the matrix without the camera's position, so the map stays
    // put on the screen while the camera moves.
    multiply(sprite->viewportSpace ? viewport->mtxViewProjNoTransform() : viewport->mtxViewProj(), placement,
             SpriteRendererSystem::mtxFinal);
    const platform::gpu::SpriteProgram& program = SpriteRendererSystem::program();
    program.setMatrix(SpriteRendererSystem::mtxFinal);
    // The sprite's alpha takes the place of the drawable's third constant; the other three pass
    // through.
    program.setConstants(drawable->fragConsts[0], drawable->fragConsts[1], static_cast<float>(sprite->alpha),
                         drawable->fragConsts[3]);
    context->setTexture(drawable->texture.get());

    // One draw per run of cells; a map below cellsPerChunk cells has one run and so one draw.
    std::vector<uint16_t>& indices = tileMap->indeces;
    std::size_t count = 0;
    int run = -1;
    const auto flush = [&] {
        // Also covers the first call, when run is still −1 and must not be used as an index.
        if (count == 0) return;
        const TileMap::Chunk& chunk = tileMap->vertexBuffer[run];
        tileMap->indexBuffer->upload(std::span<const uint16_t>(indices.data(), count));
        context->setVertexBufferAt(platform::gpu::SpriteProgram::positionAttribute, chunk.positions);
        context->setVertexBufferAt(platform::gpu::SpriteProgram::uvaAttribute, chunk.uvas);
        context->drawTriangles(*tileMap->indexBuffer, 0, static_cast<int>(count / 3));
        ++SpriteRendererSystem::drawCalls;
        count = 0;
    };
    // Columns outside, rows inside, as in buildVertices: cell numbers only grow, so each run is
    // entered at most once and costs one draw. With 20 rows, column 3 and row 5 give cell 65.
    for (int c = seen->left; c < seen->right; ++c)
        for (int r = seen->top; r < seen->bottom; ++r) {
            const int cell = c * tileMap->builtRows + r;
            if (cell / TileMap::cellsPerChunk != run) {
                flush();
                run = cell / TileMap::cellsPerChunk;
            }
            for (const uint16_t corner : kQuadCorners) indices[count++] = localVertex(cell) + corner;
        }
    flush();
}

}  // namespace brenvale::systems
