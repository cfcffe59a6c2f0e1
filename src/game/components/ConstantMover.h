#pragma once

#include "platform/reflect/Object.h"

namespace game::components {

// Shifts its own body, or its sprite when it has none, by a fixed velocity, without a contact
// response.
class ConstantMover : public platform::reflect::Object {
    BV_REFLECT(ConstantMover)
public:
    // Pixels per second.
    double velX = 0;
    double velY = 0;
};

}  // namespace game::components
