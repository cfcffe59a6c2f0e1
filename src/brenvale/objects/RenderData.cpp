/*
 * Describes RenderData for reflection by its asset name only; texture, geometry and sheet pixels
 * are run-time state outside the field list.
 */
#include "brenvale/objects/RenderData.h"

#include "platform/reflect/ClassBuilder.h"

namespace brenvale::objects {

const platform::reflect::ClassInfo& RenderData::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<RenderData>("brenvale.objects::RenderData")
            .field("asset", &RenderData::asset)
            .build();
    return info;
}

}  // namespace brenvale::objects
