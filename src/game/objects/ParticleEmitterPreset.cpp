/*
 * Exposes an emitter preset's name and option record to reflection as two fields, in a class
 * record that is built on the first call.
 */
#include "game/objects/ParticleEmitterPreset.h"

#include "platform/reflect/ClassBuilder.h"

namespace game::objects {

const platform::reflect::ClassInfo& ParticleEmitterPreset::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<ParticleEmitterPreset>("objects::ParticleEmitterPreset")
            .field("name", &ParticleEmitterPreset::name)
            .field("options", &ParticleEmitterPreset::options)
            .build();
    return info;
}

}  // namespace game::objects
