/*
 * Registers the settings of Teleporter for reflection, leaving out its signal. No partner is
 * registered either, because the partner is found by editor id and not stored in the component.
 */
#include "game/components/Teleporter.h"

#include "platform/reflect/ClassBuilder.h"

namespace game::components {

const platform::reflect::ClassInfo& Teleporter::staticClass() {
    // Being local, the record does not depend on the initialisation order of other source files.
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<Teleporter>("components::Teleporter")
            .field("bEnabled", &Teleporter::bEnabled)
            .field("bUseShape", &Teleporter::bUseShape)
            .field("bOut", &Teleporter::bOut)
            .field("bInvertDir", &Teleporter::bInvertDir)
            .field("invertDirMul", &Teleporter::invertDirMul)
            .field("specialFX", &Teleporter::specialFX)
            .field("soundData", &Teleporter::soundData)
            .build();
    return info;
}

}  // namespace game::components
