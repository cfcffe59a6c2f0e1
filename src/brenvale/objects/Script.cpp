/*
 * Describes Script for reflection, exposing the registry key as "file"; registering the field
 * neither looks up nor creates a script.
 */
#include "brenvale/objects/Script.h"

#include "platform/reflect/ClassBuilder.h"

namespace brenvale::objects {

const platform::reflect::ClassInfo& Script::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<Script>("brenvale.objects::Script")
            .field("file", &Script::file)
            .build();
    return info;
}

}  // namespace brenvale::objects
