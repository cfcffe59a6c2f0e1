#pragma once

#include <memory>

#include "brenvale/objects/SoundData.h"
#include "platform/reflect/Object.h"

namespace game::components {

// Plays a sound when the body's velocity changes by more than minImpulse during a contact: on impact,
// not while it rests or slides evenly.
class CollisionSound : public platform::reflect::Object {
    BV_REFLECT(CollisionSound)
public:
    // Compared with the length of the change of velocity, in world units per second.
    double minImpulse = 1;
    std::shared_ptr<brenvale::objects::SoundData> sound = std::make_shared<brenvale::objects::SoundData>();

    // Run-time. The body's velocity after the previous frame's physics step.
    double prevVelocityX = 0;
    double prevVelocityY = 0;
};

}  // namespace game::components
