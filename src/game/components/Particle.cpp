/*
 * Builds the reflection record of a particle's numbers: its times, start and end values, and
 * motion terms. Everything is listed except updateMethod, a plain function pointer that is set at
 * spawn, so a particle filled in through these fields alone still has a null operation.
 */
#include "game/components/Particle.h"

#include "platform/reflect/ClassBuilder.h"

namespace game::components {

// The registered name starts with "components.custom::" while the C++ namespace is
// game::components, so it cannot be derived from the type and has to be kept as written.
const platform::reflect::ClassInfo& Particle::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<Particle>("components.custom::Particle")
            .field("life", &Particle::life)
            .field("timer", &Particle::timer)
            .field("startX", &Particle::startX)
            .field("startY", &Particle::startY)
            .field("velX", &Particle::velX)
            .field("velY", &Particle::velY)
            .field("startOpacity", &Particle::startOpacity)
            .field("endOpacity", &Particle::endOpacity)
            .field("startRotation", &Particle::startRotation)
            .field("endRotation", &Particle::endRotation)
            .field("startScaleX", &Particle::startScaleX)
            .field("endScaleX", &Particle::endScaleX)
            .field("startScaleY", &Particle::startScaleY)
            .field("endScaleY", &Particle::endScaleY)
            .field("gravX", &Particle::gravX)
            .field("gravY", &Particle::gravY)
            .field("jerkX", &Particle::jerkX)
            .field("jerkY", &Particle::jerkY)
            .field("centripetalForce", &Particle::centripetalForce)
            .field("tangentVelocity", &Particle::tangentVelocity)
            .build();
    return info;
}

}  // namespace game::components
