/*
 * Describes FontData for reflection, exposing the font key as "asset"; this code does not test
 * whether such a font exists.
 */
#include "brenvale/objects/FontData.h"

#include "platform/reflect/ClassBuilder.h"

namespace brenvale::objects {

const platform::reflect::ClassInfo& FontData::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<FontData>("brenvale.objects::FontData")
            .field("asset", &FontData::asset)
            .build();
    return info;
}

}  // namespace brenvale::objects
