#pragma once

#include <string>

#include "platform/reflect/Object.h"

namespace game::objects {

// The name of a prefab that carries an impulse giver; "" for none.
class ImpulseGiverPrefab : public platform::reflect::Object {
    BV_REFLECT(ImpulseGiverPrefab)
public:
    std::string prefab = "";
};

}  // namespace game::objects
