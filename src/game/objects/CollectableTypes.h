#pragma once

#include <string>
#include <vector>

#include "platform/reflect/Object.h"

namespace game::objects {

// Collectable type names with one number each: values[i] belongs to types[i]. Read and written
// through its codec only.
class CollectableTypes : public platform::reflect::Object {
    BV_REFLECT(CollectableTypes)
public:
    std::vector<std::string> types;
    std::vector<double> values;
};

}  // namespace game::objects
