#include "platform/physics/RatioMotor.h"

#include <algorithm>
#include <cstdlib>

namespace platform::physics {

namespace {

// The constraint must start with its cpConstraint so Chipmunk can drive it through the class table.
struct RatioMotor {
    cpConstraint constraint;
    double rate;
    double ratio;
    double effectiveMass;
    double accumulated;
    double maxImpulse;
};

RatioMotor& motorOf(cpConstraint* c) {
    return *reinterpret_cast<RatioMotor*>(c);
}

void preStep(cpConstraint* c, cpFloat dt) {
    RatioMotor& m = motorOf(c);
    const double k = c->a->i_inv + m.ratio * m.ratio * c->b->i_inv;
    // Two bodies that cannot turn leave nothing to drive; a zero mass keeps the impulses at 0, not NaN.
    m.effectiveMass = k > 0.0 ? 1.0 / k : 0.0;
    m.maxImpulse = c->maxForce * dt;
}

void applyImpulseOf(RatioMotor& m, double j) {
    m.constraint.a->w -= j * m.constraint.a->i_inv;
    m.constraint.b->w += m.ratio * j * m.constraint.b->i_inv;
}

void applyCachedImpulse(cpConstraint* c, cpFloat dtCoef) {
    RatioMotor& m = motorOf(c);
    applyImpulseOf(m, m.accumulated * dtCoef);
}

void applyImpulse(cpConstraint* c, cpFloat) {
    RatioMotor& m = motorOf(c);
    const double error = m.ratio * c->b->w - c->a->w - m.rate;
    const double before = m.accumulated;
    m.accumulated = std::clamp(before - error * m.effectiveMass, -m.maxImpulse, m.maxImpulse);
    applyImpulseOf(m, m.accumulated - before);
}

cpFloat getImpulse(cpConstraint* c) {
    return std::abs(motorOf(c).accumulated);
}

const cpConstraintClass kRatioMotorClass = {preStep, applyCachedImpulse, applyImpulse, getImpulse};

}  // namespace

ConstraintPtr newRatioMotor(cpBody* a, cpBody* b, double rate, double ratio) {
    // calloc, because cpConstraintFree releases with free().
    auto* motor = static_cast<RatioMotor*>(std::calloc(1, sizeof(RatioMotor)));
    cpConstraintInit(&motor->constraint, &kRatioMotorClass, a, b);
    motor->rate = rate;
    motor->ratio = ratio;
    return ConstraintPtr(&motor->constraint);
}

void setRatioMotorRate(cpConstraint* motor, double rate) {
    motorOf(motor).rate = rate;
}

double ratioMotorRate(const cpConstraint* motor) {
    return reinterpret_cast<const RatioMotor*>(motor)->rate;
}

}  // namespace platform::physics
