/*
 * Registers DamageTypes with no fields, so generic field access cannot change one parallel list
 * without the others.
 */
#include "brenvale/objects/DamageTypes.h"

#include "platform/reflect/ClassBuilder.h"

namespace brenvale::objects {

const platform::reflect::ClassInfo& DamageTypes::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<DamageTypes>("brenvale.objects::DamageTypes").build();
    return info;
}

}  // namespace brenvale::objects
