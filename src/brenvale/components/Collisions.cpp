/*
 * Builds the class record of Collisions on the first call and returns the same one afterwards. The
 * switch and the two group objects are fields; the verdict, signals and shape id are not.
 */
#include "brenvale/components/Collisions.h"

#include "platform/reflect/ClassBuilder.h"

namespace brenvale::components {

const platform::reflect::ClassInfo& Collisions::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<Collisions>("brenvale.components::Collisions")
            .field("bEnabled", &Collisions::bEnabled)
            .field("collisionGroup", &Collisions::collisionGroup)
            .field("collideWith", &Collisions::collideWith)
            .build();
    return info;
}

}  // namespace brenvale::components
