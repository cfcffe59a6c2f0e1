#pragma once

#include <string>

#include "platform/reflect/Object.h"

namespace brenvale::objects {

// An entity's own collision group name, one of the configuration's collision_groups ("" for none).
class CollisionGroup : public platform::reflect::Object {
    BV_REFLECT(CollisionGroup)
public:
    std::string group;
};

}  // namespace brenvale::objects
