#pragma once

#include <string>

#include "platform/reflect/Object.h"

namespace brenvale::objects {

// A script key: the registry name of a script class, "none" for no script.
class Script : public platform::reflect::Object {
    BV_REFLECT(Script)
public:
    std::string file = "none";
};

}  // namespace brenvale::objects
