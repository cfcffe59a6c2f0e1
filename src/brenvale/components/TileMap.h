#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "brenvale/objects/TileMapData.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/Signal.h"
#include "platform/gpu/IndexBuffer.h"
#include "platform/gpu/VertexBuffer.h"
#include "platform/reflect/Object.h"

namespace brenvale::components {

// A grid of square tiles drawn from GPU buffers of all its cells, built by the tile-map system.
class TileMap : public platform::reflect::Object {
    BV_REFLECT(TileMap)
public:
    using UpdateTileMapSignal = platform::ecs::Signal<std::shared_ptr<platform::ecs::Entity>>;

    // Indices are 16 bits wide, so the cells are kept in runs of at most this many, each run
    // with buffers of its own.
    static constexpr int cellsPerChunk = 65536 / 4;

    // The vertices of one run of cells, four a cell: positions (x, y, 0) and texture
    // coordinates (u, v, 1), fed to the sprite program's two attributes.
    struct Chunk {
        platform::gpu::VertexBuffer positions;
        platform::gpu::VertexBuffer uvas;
    };

    std::shared_ptr<objects::TileMapData> map = std::make_shared<objects::TileMapData>();

    // Raised with the entity, it rebuilds the buffers while the tile-map system listens.
    UpdateTileMapSignal& updateTileMapSignal() { return updateTileMapSignal_; }

    // Every cell's quad, run after run; empty before the first build.
    std::vector<Chunk> vertexBuffer;
    // Six indices a cell; rewritten with the visible cells' indices at each drawing.
    std::unique_ptr<platform::gpu::IndexBuffer> indexBuffer;
    std::vector<uint16_t> indeces;
    // The grid the buffers hold, which the drawing keeps to until they are built again.
    int builtColumns = 0;
    int builtRows = 0;

    // Releases the buffers and empties the index list.
    void destruct();

private:
    UpdateTileMapSignal updateTileMapSignal_;
};

}  // namespace brenvale::components
