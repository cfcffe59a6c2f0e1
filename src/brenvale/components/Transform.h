#pragma once

#include "platform/reflect/Object.h"

namespace brenvale::components {

// Position, scale, angle (radians) and mirroring of an entity in world pixels. A body
// entity's position is that of the body's centre of mass.
class Transform : public platform::reflect::Object {
    BV_REFLECT(Transform)
public:
    // At the centre of the stage size that the configuration was given; at 0, 0 while there
    // is no configuration read.
    Transform();

    double x = 0;
    double y = 0;
    double scale_x = 1;
    double scale_y = 1;
    double rotation = 0;
    bool mirror = false;
};

}  // namespace brenvale::components
