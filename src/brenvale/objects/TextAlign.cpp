/*
 * Describes TextAlign for reflection, exposing the alignment word as "value"; words are stored
 * unchecked, so an unknown one passes through.
 */
#include "brenvale/objects/TextAlign.h"

#include "platform/reflect/ClassBuilder.h"

namespace brenvale::objects {

const platform::reflect::ClassInfo& TextAlign::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<TextAlign>("brenvale.objects::TextAlign")
            .field("value", &TextAlign::value)
            .build();
    return info;
}

}  // namespace brenvale::objects
