/*
 * Joints live in a slot array and are addressed by index and generation. The public add functions
 * check their arguments, build a Chipmunk constraint and pass it to addJoint, which stores it and
 * requests a SyncJoint. syncJoint then puts the constraint into the space or takes it out,
 * depending on whether the joint is alive and both its bodies are in the world. Removal goes in
 * two steps: removeJoint marks the slot dead and requests a DestroyJoint, and destroyJoint frees
 * the constraint and recycles the slot.
 */
#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/physics/Chipmunk.h"
#include "platform/physics/RatioMotor.h"
#include "platform/physics/World.h"

namespace platform::physics {

namespace {

// Chipmunk asserts on a negative force or bias; anything unusable means "no limit".
double limitOrInfinity(double value) {
    // NaN fails the comparison too, so it gives infinity just as -1 does, while 0 is kept as a
    // real limit of zero.
    return value >= 0.0 ? value : std::numeric_limits<double>::infinity();
}

}  // namespace

// One suitable body is enough. A dynamic body with rotation disallowed, joined to a static one,
// can take a pivot but not a rotary limit or a motor.
bool World::solvable(JointKind kind, const BodySlot& a, const BodySlot& b) const {
    const auto moves = [](const BodySlot& s) { return s.type == BodyType::Dynamic; };
    const auto turns = [](const BodySlot& s) { return s.type == BodyType::Dynamic && s.allowRotation; };
    // Between two bodies of infinite mass Chipmunk's pivot has no solution (a debug abort); a limit or motor
    // between two bodies that cannot turn divides by zero.
    return kind == JointKind::Pivot ? moves(a) || moves(b) : turns(a) || turns(b);
}

// Expects arguments already checked by the public add functions, and takes ownership of the
// constraint.
JointId World::addJoint(BodyId a, BodyId b, JointKind kind, ConstraintPtr constraint,
                        const JointOptions& options) {
    cpConstraint* c = constraint.get();
    cpConstraintSetCollideBodies(c, options.collideBodies ? cpTrue : cpFalse);
    cpConstraintSetMaxForce(c, limitOrInfinity(options.maxForce));
    cpConstraintSetMaxBias(c, limitOrInfinity(options.maxBias));
    std::uint32_t index = 0;
    // The array grows only when no freed slot is waiting for reuse.
    if (freeJoints_.empty()) {
        index = static_cast<std::uint32_t>(joints_.size());
        joints_.emplace_back();
    } else {
        index = freeJoints_.back();
        freeJoints_.pop_back();
    }
    // Taken only after emplace_back, which may move the slots and would leave an earlier reference
    // dangling.
    JointSlot& slot = joints_[index];
    slot.constraint = std::move(constraint);
    slot.a = a;
    slot.b = b;
    slot.kind = kind;
    slot.alive = true;
    request({OpKind::SyncJoint, index});
    // The generation is not raised here: destroyJoint did that when the slot was freed, so a
    // handle from its earlier use carries a different number.
    return {index, slot.generation};
}

JointId World::addPivotJoint(BodyId a, BodyId b, Vec2 worldAnchor, const JointOptions& options) {
    // Both bodies are checked here because worldToLocal runs before the checks in
    // addPivotJointLocal.
    if (!exists(a) || !exists(b) || !usable(worldAnchor)) return {};
    // The same world point is expressed in each body's own frame. With unrotated bodies at (8, 0)
    // and (13, 0), the anchor (10, 0) becomes (2, 0) and (-3, 0).
    return addPivotJointLocal(a, b, worldToLocal(a, worldAnchor), worldToLocal(b, worldAnchor), options);
}

JointId World::addPivotJointLocal(BodyId a, BodyId b, Vec2 anchorA, Vec2 anchorB,
                                  const JointOptions& options) {
    const BodySlot* slotA = live(a);
    const BodySlot* slotB = live(b);
    // The null tests must come before solvable, which receives the dereferenced slots. A body
    // cannot be joined to itself.
    if (slotA == nullptr || slotB == nullptr || a == b || !usable(anchorA) || !usable(anchorB) ||
        !solvable(JointKind::Pivot, *slotA, *slotB)) {
        return {};
    }
    return addJoint(
        a, b, JointKind::Pivot,
        ConstraintPtr(cpPivotJointNew2(slotA->body.get(), slotB->body.get(), toCp(anchorA), toCp(anchorB))),
        options);
}

JointId World::addRotaryLimitJoint(BodyId a, BodyId b, double min, double max, const JointOptions& options) {
    const BodySlot* slotA = live(a);
    const BodySlot* slotB = live(b);
    if (slotA == nullptr || slotB == nullptr || a == b || !usable(min) || !usable(max) ||
        !solvable(JointKind::RotaryLimit, *slotA, *slotB)) {
        return {};
    }
    // Limits given in reverse are accepted: 1 and -1 become the range -1 to 1.
    if (min > max) std::swap(min, max);
    return addJoint(a, b, JointKind::RotaryLimit,
                    ConstraintPtr(cpRotaryLimitJointNew(slotA->body.get(), slotB->body.get(), min, max)),
                    options);
}

JointId World::addMotorJoint(BodyId a, BodyId b, double rate, double ratio, const JointOptions& options) {
    const BodySlot* slotA = live(a);
    const BodySlot* slotB = live(b);
    if (slotA == nullptr || slotB == nullptr || a == b || !usable(rate) || !usable(ratio) ||
        !solvable(JointKind::Motor, *slotA, *slotB)) {
        return {};
    }
    return addJoint(a, b, JointKind::Motor, newRatioMotor(slotA->body.get(), slotB->body.get(), rate, ratio),
                    options);
}

bool World::removeJoint(JointId joint) {
    JointSlot* slot = live(joint);
    if (slot == nullptr) return false;
    // jointCount skips the joint from here on, but the constraint stays allocated and the index
    // stays off the free list until destroyJoint runs.
    slot->alive = false;
    request({OpKind::DestroyJoint, joint.index});
    return true;
}

bool World::exists(JointId joint) const {
    return live(joint) != nullptr;
}

JointKind World::kind(JointId joint) const {
    const JointSlot* slot = live(joint);
    // A dead handle also reads as Pivot, so callers that need to tell the two apart must ask
    // exists first.
    return slot == nullptr ? JointKind::Pivot : slot->kind;
}

BodyId World::jointBodyA(JointId joint) const {
    const JointSlot* slot = live(joint);
    return slot == nullptr ? BodyId{} : slot->a;
}

BodyId World::jointBodyB(JointId joint) const {
    const JointSlot* slot = live(joint);
    return slot == nullptr ? BodyId{} : slot->b;
}

Vec2 World::jointAnchorA(JointId joint) const {
    const JointSlot* slot = live(joint);
    if (slot == nullptr) return {};
    // Only a pivot stores an anchor; for the other kinds the result is the origin of body A in
    // world coordinates.
    const cpVect local =
        slot->kind == JointKind::Pivot ? cpPivotJointGetAnchorA(slot->constraint.get()) : cpvzero;
    return localToWorld(slot->a, fromCp(local));
}

bool World::setMotorRate(JointId joint, double rate) {
    JointSlot* slot = live(joint);
    // The kind is tested before the call because setRatioMotorRate is meant for constraints made
    // by newRatioMotor.
    if (slot == nullptr || slot->kind != JointKind::Motor || !usable(rate)) return false;
    setRatioMotorRate(slot->constraint.get(), rate);
    return true;
}

std::size_t World::jointCount(BodyId body, JointKind kind) const {
    return static_cast<std::size_t>(std::count_if(joints_.begin(), joints_.end(), [&](const JointSlot& slot) {
        return slot.alive && slot.kind == kind && (slot.a == body || slot.b == body);
    }));
}

// Compares the wanted state with the actual one and acts only on a difference, so repeated calls
// for the same joint do no harm.
void World::syncJoint(std::uint32_t index) {
    JointSlot& slot = joints_[index];
    if (!slot.constraint) return;
    cpSpace* space = space_.get();
    const bool wanted = slot.alive && isInWorld(slot.a) && isInWorld(slot.b);
    const bool in = cpConstraintGetSpace(slot.constraint.get()) == space;
    if (wanted && !in) cpSpaceAddConstraint(space, slot.constraint.get());
    if (!wanted && in) cpSpaceRemoveConstraint(space, slot.constraint.get());
}

void World::destroyJoint(std::uint32_t index) {
    JointSlot& slot = joints_[index];
    // An empty constraint means the slot is already free. Going on would push the index onto the
    // free list twice and let two joints share one slot.
    if (!slot.constraint) return;
    slot.alive = false;
    // With alive cleared, this takes the constraint out of the space, which must happen before the
    // reset below frees it.
    syncJoint(index);
    slot.constraint.reset();
    ++slot.generation;
    freeJoints_.push_back(index);
}

void World::dropUnsolvableJoints(std::uint32_t bodyIndex) {
    for (std::uint32_t j = 0; j < joints_.size(); ++j) {
        JointSlot& joint = joints_[j];
        if (!joint.alive || (joint.a.index != bodyIndex && joint.b.index != bodyIndex)) continue;
        const BodySlot* a = live(joint.a);
        const BodySlot* b = live(joint.b);
        // A joint also goes when either of its bodies is no longer live, not only when the pair
        // has become unsolvable.
        if (a != nullptr && b != nullptr && solvable(joint.kind, *a, *b)) continue;
        removeJoint({j, joint.generation});
    }
}

}  // namespace platform::physics
