#pragma once

#include <memory>

#include "brenvale/objects/PhysicsBodyType.h"
#include "platform/physics/Types.h"
#include "platform/reflect/Object.h"

namespace brenvale::components {

// Gives the entity a body in the shared physics world, built from its colliders when it enters the engine.
class RigidBody : public platform::reflect::Object {
    BV_REFLECT(RigidBody)
public:
    bool hasBody() const { return body != platform::physics::BodyId{}; }

    std::shared_ptr<objects::PhysicsBodyType> type = std::make_shared<objects::PhysicsBodyType>();
    bool bAllowRotation = true;

    // Run time. The default handle (none) while the entity is outside the engine.
    platform::physics::BodyId body;
    // From the centre of mass to the origin the entity had when the body was built, in body coordinates.
    platform::physics::Vec2 localCOM;
};

}  // namespace brenvale::components
