#pragma once

#include <string>

#include "platform/reflect/Object.h"

namespace game::objects {

// A button operation by name; "none" for none.
class ButtonFunction : public platform::reflect::Object {
    BV_REFLECT(ButtonFunction)
public:
    std::string name = "none";
};

}  // namespace game::objects
