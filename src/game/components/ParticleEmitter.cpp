/*
 * Gives ParticleEmitter its one computed default and builds the reflection record of its
 * animation, spawning, direction and layer settings.
 */
#include "game/components/ParticleEmitter.h"

#include "brenvale/BrenApp.h"
#include "platform/reflect/ClassBuilder.h"

namespace game::components {

// The default comes from the application's time step at the moment of construction, so an emitter
// left alone starts with that value and a later write to animFramerate replaces it.
ParticleEmitter::ParticleEmitter() : animFramerate(brenvale::BrenApp::timeStep) {}

// Registered under the "components.custom::" prefix, as Particle is, unlike the plain
// "components::" of the other components here.
const platform::reflect::ClassInfo& ParticleEmitter::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<ParticleEmitter>("components.custom::ParticleEmitter")
            .field("animLabel", &ParticleEmitter::animLabel)
            .field("animLoop", &ParticleEmitter::animLoop)
            .field("animFramerate", &ParticleEmitter::animFramerate)
            .field("preset", &ParticleEmitter::preset)
            .field("spawnDelay", &ParticleEmitter::spawnDelay)
            .field("spawnDelayRNG", &ParticleEmitter::spawnDelayRNG)
            .field("spawnRadius", &ParticleEmitter::spawnRadius)
            .field("spawnRadiusRNG", &ParticleEmitter::spawnRadiusRNG)
            .field("spawnFromShape", &ParticleEmitter::spawnFromShape)
            .field("bUseDirection", &ParticleEmitter::bUseDirection)
            .field("bRandomDirection", &ParticleEmitter::bRandomDirection)
            .field("layer", &ParticleEmitter::layer)
            .field("bEnabled", &ParticleEmitter::bEnabled)
            .build();
    return info;
}

}  // namespace game::components
