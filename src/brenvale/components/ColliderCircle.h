#pragma once

#include <memory>
#include <string>

#include "brenvale/objects/PhysicsMaterial.h"
#include "platform/reflect/Object.h"

namespace brenvale::components {

// A circle centred on the entity's origin moved by the offset; a non-uniform scale scales it by scale_x.
class ColliderCircle : public platform::reflect::Object {
    BV_REFLECT(ColliderCircle)
public:
    bool bTrigger = false;
    std::string id;
    double radius = 10;
    double offset_x = 0;
    double offset_y = 0;
    std::shared_ptr<objects::PhysicsMaterial> material = std::make_shared<objects::PhysicsMaterial>();
};

}  // namespace brenvale::components
