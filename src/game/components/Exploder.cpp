/*
 * Builds the reflection record of Exploder's nine settings, from the blast circle to its effect
 * and sound.
 */
#include "game/components/Exploder.h"

#include "platform/reflect/ClassBuilder.h"

namespace game::components {

// The damage and bRaycasting members are listed because they are saved, though the blast does not
// use them. The bExploding guard is not listed, since it has meaning only while a blast runs.
const platform::reflect::ClassInfo& Exploder::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<Exploder>("components::Exploder")
            .field("radius", &Exploder::radius)
            .field("impulse", &Exploder::impulse)
            .field("damage", &Exploder::damage)
            .field("bUseDistance", &Exploder::bUseDistance)
            .field("damageTypes", &Exploder::damageTypes)
            .field("collisionTypes", &Exploder::collisionTypes)
            .field("bRaycasting", &Exploder::bRaycasting)
            .field("specialFX", &Exploder::specialFX)
            .field("soundData", &Exploder::soundData)
            .build();
    return info;
}

}  // namespace game::components
