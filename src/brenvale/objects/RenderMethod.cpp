/*
 * Describes RenderMethod for reflection with type as its one field; any text is accepted, as
 * nothing here compares it with known variants.
 */
#include "brenvale/objects/RenderMethod.h"

#include "platform/reflect/ClassBuilder.h"

namespace brenvale::objects {

const platform::reflect::ClassInfo& RenderMethod::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<RenderMethod>("brenvale.objects::RenderMethod")
            .field("type", &RenderMethod::type)
            .build();
    return info;
}

}  // namespace brenvale::objects
