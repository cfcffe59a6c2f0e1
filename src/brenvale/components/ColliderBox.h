#pragma once

#include <memory>
#include <string>

#include "brenvale/objects/PhysicsMaterial.h"
#include "platform/reflect/Object.h"

namespace brenvale::components {

// A rectangle centred on the entity's origin moved by the offset (body coordinates, before scaling).
class ColliderBox : public platform::reflect::Object {
    BV_REFLECT(ColliderBox)
public:
    // A sensor: reports overlaps and pushes nothing.
    bool bTrigger = false;
    // Reported as shape_id in contacts.
    std::string id;
    double width = 10;
    double height = 10;
    double offset_x = 0;
    double offset_y = 0;
    std::shared_ptr<objects::PhysicsMaterial> material = std::make_shared<objects::PhysicsMaterial>();
};

}  // namespace brenvale::components
