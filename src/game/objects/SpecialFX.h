#pragma once

#include <string>

#include "platform/reflect/Object.h"

namespace game::objects {

// A named effect of the special-effects catalogue; "none" plays nothing.
class SpecialFX : public platform::reflect::Object {
    BV_REFLECT(SpecialFX)
public:
    std::string group = "none";
};

}  // namespace game::objects
