#pragma once

#include <string>

#include "platform/reflect/Object.h"

namespace game::objects {

// A button state switch by name; "none" for none.
class ButtonStateSwitcher : public platform::reflect::Object {
    BV_REFLECT(ButtonStateSwitcher)
public:
    std::string name = "none";
};

}  // namespace game::objects
