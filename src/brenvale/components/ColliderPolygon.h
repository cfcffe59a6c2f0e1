#pragma once

#include <memory>
#include <string>

#include "brenvale/objects/PhysicsMaterial.h"
#include "brenvale/objects/PointsArray.h"
#include "platform/reflect/Object.h"

namespace brenvale::components {

// An outline through the points taken in pairs, moved by the offset. A concave outline becomes several
// convex shapes, each carrying this collider's id, sensor flag and material.
class ColliderPolygon : public platform::reflect::Object {
    BV_REFLECT(ColliderPolygon)
public:
    bool bTrigger = false;
    std::string id;
    double offset_x = 0;
    double offset_y = 0;
    std::shared_ptr<objects::PointsArray> pointsArray = std::make_shared<objects::PointsArray>();
    std::shared_ptr<objects::PhysicsMaterial> material = std::make_shared<objects::PhysicsMaterial>();
};

}  // namespace brenvale::components
