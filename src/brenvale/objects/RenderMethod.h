#pragma once

#include <string>

#include "platform/reflect/Object.h"

namespace brenvale::objects {

// The name of one of the viewport system's drawing variants ("renderMethod_" + type).
// Stored and saved; the frame's drawing does not depend on it.
class RenderMethod : public platform::reflect::Object {
    BV_REFLECT(RenderMethod)
public:
    std::string type = "none";
};

}  // namespace brenvale::objects
