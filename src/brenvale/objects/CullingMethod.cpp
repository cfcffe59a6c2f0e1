/*
 * Describes CullingMethod for reflection with type as its one field, held as plain text and not
 * checked here against the known variants.
 */
#include "brenvale/objects/CullingMethod.h"

#include "platform/reflect/ClassBuilder.h"

namespace brenvale::objects {

const platform::reflect::ClassInfo& CullingMethod::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<CullingMethod>("brenvale.objects::CullingMethod")
            .field("type", &CullingMethod::type)
            .build();
    return info;
}

}  // namespace brenvale::objects
