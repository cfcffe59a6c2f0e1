/*
 * Reflects the map data as the one field of a tile map and frees what was built from it; the data
 * itself survives the release, so the buffers can be built again.
 */
#include "brenvale/components/TileMap.h"

#include "platform/reflect/ClassBuilder.h"

namespace brenvale::components {

const platform::reflect::ClassInfo& TileMap::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<TileMap>("brenvale.components::TileMap")
            .field("map", &TileMap::map)
            .build();
    return info;
}

// The counts are zeroed along with the buffers because drawing goes by them: left at 40 by 30,
// they would promise 1200 cells that no longer have vertices. Calling this twice is harmless, as
// every step accepts an already empty state.
void TileMap::destruct() {
    vertexBuffer.clear();
    indexBuffer.reset();
    indeces.clear();
    builtColumns = 0;
    builtRows = 0;
}

}  // namespace brenvale::components
