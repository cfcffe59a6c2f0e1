/*
 * Lists the template name and the precache number as fields. The pool flag is private and
 * unlisted, so it changes only through setInPool.
 */
#include "brenvale/components/Prefab.h"

#include "platform/reflect/ClassBuilder.h"

namespace brenvale::components {

const platform::reflect::ClassInfo& Prefab::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<Prefab>("brenvale.components::Prefab")
            .field("name", &Prefab::name)
            .field("precache", &Prefab::precache)
            .build();
    return info;
}

}  // namespace brenvale::components
