#pragma once

#include "platform/reflect/Object.h"

namespace game::components {

// Marks a rope segment: a body that must hang by at least two pivots or fall off its rope.
class RopeMarker : public platform::reflect::Object {
    BV_REFLECT(RopeMarker)
};

}  // namespace game::components
