#pragma once

#include <memory>
#include <string>

#include "platform/reflect/Object.h"

namespace brenvale::objects {

// The five numbers of a physics material. Chipmunk has one friction, which is dynamicFriction, and no
// rolling friction; staticFriction and rollingFriction are kept for the documents only.
struct PhysicsMaterialData {
    double elasticity = 0;
    double dynamicFriction = 1;
    double staticFriction = 2;
    double density = 1;
    double rollingFriction = 0.001;
    friend bool operator==(const PhysicsMaterialData&, const PhysicsMaterialData&) = default;
};

// A collider's material: the name of the preset it started from ("" for none) and its own numbers.
class PhysicsMaterial : public platform::reflect::Object {
    BV_REFLECT(PhysicsMaterial)
public:
    std::string prefab;
    std::shared_ptr<PhysicsMaterialData> data = std::make_shared<PhysicsMaterialData>();
};

}  // namespace brenvale::objects
