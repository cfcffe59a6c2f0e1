#pragma once

#include <string>

#include "platform/reflect/Object.h"

namespace brenvale::objects {

// The kind of a rigid body: "static", "dynamic" or "kinematic". Any other word builds a static body.
class PhysicsBodyType : public platform::reflect::Object {
    BV_REFLECT(PhysicsBodyType)
public:
    std::string group = "static";
};

}  // namespace brenvale::objects
