#pragma once

#include <string>

#include "platform/reflect/Object.h"

namespace game::objects {

// The name of any prefab; "" for none.
class PrefabSelector : public platform::reflect::Object {
    BV_REFLECT(PrefabSelector)
public:
    std::string prefab = "";
};

}  // namespace game::objects
