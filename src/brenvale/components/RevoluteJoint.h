#pragma once

#include "platform/physics/Types.h"
#include "platform/reflect/Object.h"

namespace brenvale::components {

// Pins the two bodies under the entity's position together so that they turn about it, optionally within an
// angle range and driven by a motor. Built by the joint system on its first update.
class RevoluteJoint : public platform::reflect::Object {
    BV_REFLECT(RevoluteJoint)
public:
    // Radians; a limit of exactly 0 stands for the relative angle at set-up.
    double angleLower = 0;
    double angleUpper = 0;
    bool bAngleLimitEnabled = false;
    // The motor's gear ratio between the two bodies' turning, not a torque limit.
    double motorTorqueMax = 1;
    // The motor's rate, rad/s.
    double motorSpeed = 0;
    bool bMotorEnabled = false;

    // Run time; invalid handles until built.
    bool bInited = false;
    platform::physics::JointId pivotJoint;
    platform::physics::JointId angleJoint;
    platform::physics::JointId motorJoint;
    platform::physics::BodyId bodyA;
    platform::physics::BodyId bodyB;
};

}  // namespace brenvale::components
