#pragma once

#include <string>

#include "platform/reflect/Object.h"

namespace game::objects {

// One of the configuration's collectable_types.
class CollectableType : public platform::reflect::Object {
    BV_REFLECT(CollectableType)
public:
    // The first of the configuration's collectable_types; "" while there is no configuration
    // or the list is empty.
    CollectableType();

    std::string type;
};

}  // namespace game::objects
