#pragma once

// Chipmunk's headers, for this package's sources only. Its polyline and private headers carry no C++
// linkage guards.
#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_unsafe.h>
extern "C" {
#include <chipmunk/chipmunk_private.h>
#include <chipmunk/cpPolyline.h>
}

#include "platform/physics/Handles.h"
#include "platform/physics/Types.h"

namespace platform::physics {

inline cpVect toCp(Vec2 v) {
    return cpv(v.x, v.y);
}
inline Vec2 fromCp(cpVect v) {
    return {v.x, v.y};
}

}  // namespace platform::physics
