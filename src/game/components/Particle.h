#pragma once

#include "platform/reflect/Object.h"

namespace game::nodes {
struct ParticleNode;
}

namespace game::components {

// One short-lived sprite of an effect or an emitter. Times in seconds, speeds in units per
// second, rotation speeds in radians per second; which fields a particle reads depends on its
// update operation.
class Particle : public platform::reflect::Object {
    BV_REFLECT(Particle)
public:
    using UpdateMethod = void (*)(nodes::ParticleNode& node);

    double life = 0;
    double timer = 0;
    double startX = 0;
    double startY = 0;
    double velX = 0;
    double velY = 0;
    double startOpacity = 1;
    double endOpacity = 1;
    double startRotation = 0;
    double endRotation = 0;
    double startScaleX = 1;
    double endScaleX = 1;
    double startScaleY = 1;
    double endScaleY = 1;
    double gravX = 0;
    double gravY = 0;
    double jerkX = 0;
    double jerkY = 0;
    double centripetalForce = 0;
    double tangentVelocity = 0;

    // Run-time: the per-frame operation of this particle, set at its spawn.
    UpdateMethod updateMethod = nullptr;
};

}  // namespace game::components
