/*
 * Builds the map's class record on first use and shares it afterwards; it registers the two
 * offsets as fields, not the cells or the editing state.
 */
#include "brenvale/objects/TileMapData.h"

#include "platform/reflect/ClassBuilder.h"

namespace brenvale::objects {

const platform::reflect::ClassInfo& TileMapData::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<TileMapData>("brenvale.objects::TileMapData")
            .field("offsetX", &TileMapData::offsetX)
            .field("offsetY", &TileMapData::offsetY)
            .build();
    return info;
}

}  // namespace brenvale::objects
