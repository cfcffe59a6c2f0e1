/*
 * Creates, changes and removes the bodies of a World, each kept in a slot that pairs the Chipmunk
 * body and its shapes with what the caller asked for. A handle is a slot index plus a generation,
 * so calls that take one go through live() and answer a stale handle with false or a neutral
 * value. Changes to what the space holds are passed to request(), and syncBody, retype and
 * destroyBody carry them out. Poses, motion and the rotation lock are written straight to the
 * Chipmunk body, with boundMotion cutting velocities after they are set.
 */
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "platform/physics/Chipmunk.h"
#include "platform/physics/Geometry.h"
#include "platform/physics/World.h"

namespace platform::physics {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// There is no default case, so a compiler can warn about an enumerator added later; a value
// outside the enum ends up static.
cpBodyType toCpType(BodyType type) {
    switch (type) {
        case BodyType::Dynamic:
            return CP_BODY_TYPE_DYNAMIC;
        case BodyType::Kinematic:
            return CP_BODY_TYPE_KINEMATIC;
        case BodyType::Static:
            break;
    }
    return CP_BODY_TYPE_STATIC;
}

// Turns a negative or unusable material value into 0, so -0.5 becomes 0 while 0.5 passes through.
double nonNegative(double value) {
    return usable(value) && value > 0.0 ? value : 0.0;
}

// %g writes at most six significant digits, with an exponent when needed, so the longest result
// fits well inside the buffer.
std::string numberText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// The vector cut down to the length bound, direction kept; unchanged within it.
cpVect bounded(cpVect v, double bound) {
    // A zero vector is never divided by, since 0 exceeds no bound of zero or more. For (300, 400)
    // and a bound of 100, the length is 500, the factor 0.2 and the result (60, 80).
    const double length = cpvlength(v);
    return length > bound ? cpvmult(v, bound / length) : v;
}

// Moves a piece from origin coordinates to body coordinates by subtracting the centre of mass: a
// circle at (10, 0) with a shift of (4, 0) is built at (6, 0). Chipmunk copies the polygon's
// points, so the local vector may go away on return.
ShapePtr newShape(cpBody* body, const Piece& piece, Vec2 shift) {
    if (piece.circle) {
        return ShapePtr(
            cpCircleShapeNew(body, piece.radius, cpv(piece.centre.x - shift.x, piece.centre.y - shift.y)));
    }
    std::vector<cpVect> verts;
    for (const Vec2 v : piece.vertices) verts.push_back(cpv(v.x - shift.x, v.y - shift.y));
    return ShapePtr(
        cpPolyShapeNew(body, static_cast<int>(verts.size()), verts.data(), cpTransformIdentity, 0.0));
}

}  // namespace

BodyId World::createBody(const BodyDef& def) {
    if (!usable(def.origin) || !usable(def.angle)) return {};
    // Three parallel lists, one entry per piece: a definition split into three pieces adds three
    // entries, repeating its density and its index in def.shapes.
    std::vector<Piece> pieces;
    std::vector<double> densities;
    std::vector<std::size_t> owners;
    std::string shapeBounded;
    for (std::size_t i = 0; i < def.shapes.size(); ++i) {
        std::string bounded;
        for (Piece& piece : piecesOf(def.shapes[i], &bounded)) {
            pieces.push_back(std::move(piece));
            densities.push_back(def.shapes[i].material.density);
            owners.push_back(i);
        }
        // Only the first shape's text is kept, because a body reports each kind of bound once.
        if (shapeBounded.empty()) shapeBounded = std::move(bounded);
    }
    const MassProperties mp = massProperties(pieces, densities);

    std::uint32_t index = 0;
    if (freeBodies_.empty()) {
        index = static_cast<std::uint32_t>(bodies_.size());
        bodies_.emplace_back();
    } else {
        // The generation is left as destroyBody raised it, so handles to the slot's earlier body
        // do not match the new one.
        index = freeBodies_.back();
        freeBodies_.pop_back();
    }
    BodySlot& slot = bodies_[index];
    slot.type = def.type;
    slot.allowRotation = def.allowRotation;
    slot.wantInWorld = true;
    slot.alive = true;
    slot.mass = mp.mass;
    slot.moment = mp.moment;
    slot.localCom = mp.centre;
    slot.userData = def.userData;
    // A reused slot still has its previous body's bits, which would silence the notices below. The
    // user data has to be in place by now too, as notice() passes it on.
    slot.noticed = 0;
    if (!shapeBounded.empty()) notice(slot, kShapeBounded, shapeBounded);
    if (mp.massRaised && def.type == BodyType::Dynamic) {
        notice(slot, kMassRaised,
               "mass " + numberText(mp.givenMass) + " raised to " + numberText(kMinMass) +
                   ": its density leaves too little mass to move safely");
    }
    switch (def.type) {
        case BodyType::Dynamic:
            // Chipmunk wants a mass and moment at once; these are placeholders that applyMass
            // replaces on the next line.
            slot.body.reset(cpBodyNew(1.0, 1.0));
            applyMass(slot);
            break;
        case BodyType::Kinematic:
            slot.body.reset(cpBodyNewKinematic());
            break;
        case BodyType::Static:
            slot.body.reset(cpBodyNewStatic());
            break;
    }
    cpBody* body = slot.body.get();
    // The slot's index is stored, not its address, because bodies_ may move its slots when it
    // grows.
    cpBodySetUserData(body, reinterpret_cast<cpDataPointer>(static_cast<std::uintptr_t>(index)));
    cpBodySetAngle(body, def.angle);
    // The definition places the origin, but Chipmunk's position is the centre of mass. With origin
    // (100, 50), mass centre (10, 0) and a quarter turn, the offset becomes (0, 10) and the body
    // is put at (100, 60).
    const Vec2 com = rotated(mp.centre, def.angle);
    cpBodySetPosition(body, cpv(def.origin.x + com.x, def.origin.y + com.y));

    // Shapes are built around the centre of mass, so the body position is the centre of mass and Chipmunk's
    // own centre of gravity stays at zero.
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        const ShapeDef& shapeDef = def.shapes[owners[p]];
        auto record = std::make_unique<ShapeRecord>();
        record->shape = newShape(body, pieces[p], mp.centre);
        record->id = shapeDef.id;
        record->body = index;
        // Counts pieces, not definitions: one outline split in two gives two records that are both
        // not alone.
        record->alone = pieces.size() == 1;
        record->sensor = shapeDef.sensor;
        cpShape* shape = record->shape.get();
        cpShapeSetSensor(shape, shapeDef.sensor ? cpTrue : cpFalse);
        cpShapeSetElasticity(shape, nonNegative(shapeDef.material.elasticity));
        cpShapeSetFriction(shape, nonNegative(shapeDef.material.friction));
        cpShapeSetFilter(
            shape, cpShapeFilterNew(shapeDef.filter.group, shapeDef.filter.categories, shapeDef.filter.mask));
        // Each record is allocated on its own, so this pointer stays valid when the shapes list or
        // bodies_ grows.
        cpShapeSetUserData(shape, record.get());
        slot.shapes.push_back(std::move(record));
    }
    const BodyId id{index, slot.generation};
    request({OpKind::SyncBody, index});
    return id;
}

// Only marks the body and its joints dead, which makes their handles fail at once; the Chipmunk
// objects stay until destroyBody runs. The slot is not yet on the free list, so no new body can
// take it in between.
bool World::removeBody(BodyId body) {
    BodySlot* slot = live(body);
    if (slot == nullptr) return false;
    slot->alive = false;
    ++removals_;
    for (JointSlot& joint : joints_) {
        if (joint.alive && (joint.a == body || joint.b == body)) joint.alive = false;
    }
    request({OpKind::DestroyBody, body.index});
    return true;
}

bool World::exists(BodyId body) const {
    return live(body) != nullptr;
}

std::size_t World::shapeCount(BodyId body) const {
    const BodySlot* slot = live(body);
    return slot == nullptr ? 0 : slot->shapes.size();
}

// Compares what the slot wants with where the body is and makes up the difference, so running it
// twice does no harm. A body without shapes is never wanted.
void World::syncBody(std::uint32_t index) {
    BodySlot& slot = bodies_[index];
    cpSpace* space = space_.get();
    cpBody* body = slot.body.get();
    const bool wanted = slot.alive && slot.wantInWorld && !slot.shapes.empty();
    const bool in = cpBodyGetSpace(body) == space;
    if (wanted && !in) {
        cpSpaceAddBody(space, body);
        for (const auto& record : slot.shapes) cpSpaceAddShape(space, record->shape.get());
        applyMass(slot);
    } else if (!wanted && in) {
        for (const auto& record : slot.shapes) cpSpaceRemoveShape(space, record->shape.get());
        cpSpaceRemoveBody(space, body);
    }
    // Tests the constraint rather than alive, so joints already marked dead are still brought in
    // line. Comparing the index alone is enough, since a slot is not reused before destroyBody has
    // dealt with its joints.
    for (std::uint32_t j = 0; j < joints_.size(); ++j) {
        if (joints_[j].constraint && (joints_[j].a.index == index || joints_[j].b.index == index))
            syncJoint(j);
    }
}

// The order matters: joints go first because they refer to the body, then syncBody takes the body
// out of the space because alive is false, then shapes are freed before the body they point to.
// The slot is offered for reuse last, with a new generation.
void World::destroyBody(std::uint32_t index) {
    for (std::uint32_t j = 0; j < joints_.size(); ++j) {
        if (joints_[j].constraint && (joints_[j].a.index == index || joints_[j].b.index == index))
            destroyJoint(j);
    }
    BodySlot& slot = bodies_[index];
    slot.alive = false;
    syncBody(index);
    slot.shapes.clear();
    slot.body.reset();
    ++slot.generation;
    freeBodies_.push_back(index);
}

void World::applyMass(BodySlot& slot) {
    cpBody* body = slot.body.get();
    // Asks Chipmunk for the type because its mass setter asserts on a static or kinematic body.
    // The slot keeps its mass and moment meanwhile, ready for a later change to dynamic.
    if (cpBodyGetType(body) != CP_BODY_TYPE_DYNAMIC) return;
    // A shapeless body never enters the space; the placeholders only keep Chipmunk's checks quiet.
    cpBodySetMass(body, slot.mass > 0.0 ? slot.mass : 1.0);
    // An infinite moment has an inverse of zero, so no contact, joint or off-centre push can turn
    // the body.
    cpBodySetMoment(body, !slot.allowRotation ? kInfinity : slot.moment > 0.0 ? slot.moment : 1.0);
    cpBodySetCenterOfGravity(body, cpvzero);
}

void World::retype(std::uint32_t index, BodyType type) {
    BodySlot& slot = bodies_[index];
    if (!slot.body) return;
    // On a change to dynamic, Chipmunk recomputes the mass from its shapes, which carry none here,
    // so applyMass must follow. The slot's type is updated before joints are judged.
    cpBodySetType(slot.body.get(), toCpType(type));
    slot.type = type;
    applyMass(slot);
    dropUnsolvableJoints(index);
}

bool World::setInWorld(BodyId body, bool inWorld) {
    BodySlot* slot = live(body);
    if (slot == nullptr) return false;
    // The wish is stored at once and read when syncBody runs. Asking for out and then in during
    // one step therefore leaves the body in place, as both requests see the last wish.
    slot->wantInWorld = inWorld;
    request({OpKind::SyncBody, body.index});
    return true;
}

bool World::isInWorld(BodyId body) const {
    const BodySlot* slot = live(body);
    // Reports the actual state, so a body without shapes gives false even after setInWorld(true).
    return slot != nullptr && cpBodyGetSpace(slot->body.get()) == space_.get();
}

bool World::setType(BodyId body, BodyType type) {
    if (live(body) == nullptr) return false;
    request({OpKind::SetType, body.index, type});
    return true;
}

BodyType World::type(BodyId body) const {
    const BodySlot* slot = live(body);
    return slot == nullptr ? BodyType::Static : slot->type;
}

bool World::setAllowRotation(BodyId body, bool allow) {
    BodySlot* slot = live(body);
    if (slot == nullptr) return false;
    slot->allowRotation = allow;
    // applyMass reads the flag just set. On a static or kinematic body it does nothing, and the
    // lock takes hold if the body becomes dynamic.
    applyMass(*slot);
    // An infinite moment would preserve any spin the body already has, so it is stopped here.
    if (!allow) cpBodySetAngularVelocity(slot->body.get(), 0.0);
    dropUnsolvableJoints(body.index);
    return true;
}

bool World::allowRotation(BodyId body) const {
    const BodySlot* slot = live(body);
    return slot != nullptr && slot->allowRotation;
}

std::uint64_t World::userData(BodyId body) const {
    const BodySlot* slot = live(body);
    return slot == nullptr ? 0 : slot->userData;
}

bool World::setUserData(BodyId body, std::uint64_t userData) {
    BodySlot* slot = live(body);
    if (slot == nullptr) return false;
    slot->userData = userData;
    return true;
}

double World::mass(BodyId body) const {
    const BodySlot* slot = live(body);
    if (slot == nullptr) return 0.0;
    return slot->type == BodyType::Dynamic ? slot->mass : kInfinity;
}

double World::moment(BodyId body) const {
    const BodySlot* slot = live(body);
    if (slot == nullptr) return 0.0;
    return slot->type == BodyType::Dynamic && slot->allowRotation ? slot->moment : kInfinity;
}

Vec2 World::localCentreOfMass(BodyId body) const {
    const BodySlot* slot = live(body);
    return slot == nullptr ? Vec2{} : slot->localCom;
}

Vec2 World::origin(BodyId body) const {
    const BodySlot* slot = live(body);
    if (slot == nullptr) return {};
    // The origin lies at minus localCom in body coordinates. A body at (100, 60) with localCom
    // (10, 0) and a quarter turn gives (100, 50), undoing the placement in createBody.
    return fromCp(cpBodyLocalToWorld(slot->body.get(), cpv(-slot->localCom.x, -slot->localCom.y)));
}

Vec2 World::position(BodyId body) const {
    const BodySlot* slot = live(body);
    return slot == nullptr ? Vec2{} : fromCp(cpBodyGetPosition(slot->body.get()));
}

bool World::setPosition(BodyId body, Vec2 position) {
    BodySlot* slot = live(body);
    if (slot == nullptr || !usable(position)) return false;
    cpBodySetPosition(slot->body.get(), toCp(position));
    // Chipmunk re-reads shape bounds only during a step (never a static body's) or on request, and a query
    // before the next step must see the body where it now is. Requests wait while the space is locked.
    request({OpKind::Reindex, body.index});
    return true;
}

double World::angle(BodyId body) const {
    const BodySlot* slot = live(body);
    return slot == nullptr ? 0.0 : cpBodyGetAngle(slot->body.get());
}

bool World::poseInWorld(BodyId body, Vec2& position, double& angle) const {
    const BodySlot* slot = live(body);
    if (slot == nullptr || cpBodyGetSpace(slot->body.get()) != space_.get()) return false;
    position = fromCp(cpBodyGetPosition(slot->body.get()));
    angle = cpBodyGetAngle(slot->body.get());
    return true;
}

bool World::setAngle(BodyId body, double angle) {
    BodySlot* slot = live(body);
    if (slot == nullptr || !usable(angle)) return false;
    // The angle is stored as given, without wrapping to one turn. The origin swings around the
    // centre of mass unless the two coincide.
    cpBodySetAngle(slot->body.get(), angle);
    request({OpKind::Reindex, body.index});
    return true;
}

Vec2 World::velocity(BodyId body) const {
    const BodySlot* slot = live(body);
    return slot == nullptr ? Vec2{} : fromCp(cpBodyGetVelocity(slot->body.get()));
}

bool World::setVelocity(BodyId body, Vec2 velocity) {
    BodySlot* slot = live(body);
    // A static body with a velocity would act as a conveyor in Chipmunk's contacts.
    if (slot == nullptr || !usable(velocity) || slot->type == BodyType::Static) return false;
    cpBodySetVelocity(slot->body.get(), toCp(velocity));
    boundMotion(*slot);
    return true;
}

double World::angularVelocity(BodyId body) const {
    const BodySlot* slot = live(body);
    return slot == nullptr ? 0.0 : cpBodyGetAngularVelocity(slot->body.get());
}

bool World::setAngularVelocity(BodyId body, double angularVelocity) {
    BodySlot* slot = live(body);
    if (slot == nullptr || !usable(angularVelocity) || slot->type == BodyType::Static) return false;
    // Nothing could slow a spin given to a body with infinite moment. The lock is tested for
    // dynamic bodies only, so a kinematic one still accepts a spin.
    if (slot->type == BodyType::Dynamic && !slot->allowRotation) return false;
    cpBodySetAngularVelocity(slot->body.get(), angularVelocity);
    boundMotion(*slot);
    return true;
}

bool World::applyForceAtWorldPoint(BodyId body, Vec2 force, Vec2 point) {
    BodySlot* slot = live(body);
    if (slot == nullptr || slot->type != BodyType::Dynamic || !usable(force) || !usable(point)) return false;
    // A force off the centre of mass also turns the body: (0, 10) applied 3 px to its right adds a
    // torque of 30. Velocity changes only in the step, so there is nothing to bound yet.
    cpBodyApplyForceAtWorldPoint(slot->body.get(), toCp(force), toCp(point));
    return true;
}

bool World::applyImpulseAtWorldPoint(BodyId body, Vec2 impulse, Vec2 point) {
    BodySlot* slot = live(body);
    if (slot == nullptr || slot->type != BodyType::Dynamic || !usable(impulse) || !usable(point))
        return false;
    // An impulse changes velocity immediately, by impulse over mass: (10, 0) on a mass of 2 adds 5
    // px/s. That is why the bound is applied right after it.
    cpBodyApplyImpulseAtWorldPoint(slot->body.get(), toCp(impulse), toCp(point));
    boundMotion(*slot);
    return true;
}

void World::boundMotion(BodySlot& slot) {
    cpBody* body = slot.body.get();
    // Kept from before the cut, so that the notice can name the speed that was refused.
    const cpVect velocity = cpBodyGetVelocity(body);
    if (cpvlength(velocity) > kMaxSpeed) {
        cpBodySetVelocity(body, bounded(velocity, kMaxSpeed));
        // Tested first: a body held at the bound would otherwise build the text every step.
        if ((slot.noticed & kSpeedBounded) == 0)
            notice(slot, kSpeedBounded,
                   "speed " + numberText(cpvlength(velocity)) + " px/s bounded to " + numberText(kMaxSpeed));
    }
    const double turning = cpBodyGetAngularVelocity(body);
    if (std::abs(turning) > kMaxAngularSpeed) {
        // copysign keeps the sense of the turning, so a spin too far below zero becomes minus the
        // bound.
        cpBodySetAngularVelocity(body, std::copysign(kMaxAngularSpeed, turning));
        if ((slot.noticed & kSpinBounded) == 0)
            notice(slot, kSpinBounded,
                   "turning " + numberText(turning) + " rad/s bounded to " + numberText(kMaxAngularSpeed));
    }
}

void World::notice(BodySlot& slot, Notice kind, const std::string& what) {
    if ((slot.noticed & kind) != 0) return;
    // Set before the handler runs, so a handler that causes the same bound again does not call
    // itself. It is set even when there is no handler.
    slot.noticed |= kind;
    if (notice_) notice_(slot.userData, what);
}

// Local points are measured from the centre of mass; subtract localCentreOfMass from a point given
// in the definition's origin coordinates first.
Vec2 World::localToWorld(BodyId body, Vec2 local) const {
    const BodySlot* slot = live(body);
    return slot == nullptr ? Vec2{} : fromCp(cpBodyLocalToWorld(slot->body.get(), toCp(local)));
}

Vec2 World::worldToLocal(BodyId body, Vec2 world) const {
    const BodySlot* slot = live(body);
    return slot == nullptr ? Vec2{} : fromCp(cpBodyWorldToLocal(slot->body.get(), toCp(world)));
}

}  // namespace platform::physics
