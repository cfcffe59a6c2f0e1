#pragma once

#include "platform/physics/Chipmunk.h"

namespace platform::physics {

// A motor that holds ratio * wB - wA = rate. Chipmunk's own simple motor holds wB - wA = -rate and has no
// ratio, so it would turn the bodies the other way from our rotary limit (which bounds angleB - angleA)
// and could not gear them. With A fixed, a positive rate turns B at +rate: clockwise on a y-down screen.
// The returned constraint is freed by cpConstraintFree like Chipmunk's own.
ConstraintPtr newRatioMotor(cpBody* a, cpBody* b, double rate, double ratio);

// Rate and ratio of a constraint made by newRatioMotor.
void setRatioMotorRate(cpConstraint* motor, double rate);
double ratioMotorRate(const cpConstraint* motor);

}  // namespace platform::physics
