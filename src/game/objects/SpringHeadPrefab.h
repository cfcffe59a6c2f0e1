#pragma once

#include <string>

#include "platform/reflect/Object.h"

namespace game::objects {

// The name of a prefab that carries a spring head; "" for none.
class SpringHeadPrefab : public platform::reflect::Object {
    BV_REFLECT(SpringHeadPrefab)
public:
    std::string prefab = "";
};

}  // namespace game::objects
