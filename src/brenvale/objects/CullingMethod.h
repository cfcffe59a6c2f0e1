#pragma once

#include <string>

#include "platform/reflect/Object.h"

namespace brenvale::objects {

// The name of one of the viewport system's culling variants ("cullingMethod_" + type).
// Stored and saved; the frame's drawing does not depend on it.
class CullingMethod : public platform::reflect::Object {
    BV_REFLECT(CullingMethod)
public:
    std::string type = "none";
};

}  // namespace brenvale::objects
