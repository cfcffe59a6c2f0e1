#include "platform/physics/World.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>

#include "platform/physics/Chipmunk.h"

namespace platform::physics {

namespace {

// The packaged Chipmunk is a debug build, whose first space prints a banner on standard output: the
// programs' output is their own, so standard output points nowhere while that space is made.
cpSpace* newSpace() {
    static bool bannerDone = false;
    if (bannerDone) return cpSpaceNew();
    bannerDone = true;
    std::fflush(stdout);
    const int saved = ::dup(STDOUT_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved < 0 || nowhere < 0 || ::dup2(nowhere, STDOUT_FILENO) < 0) {
        if (saved >= 0) ::close(saved);
        if (nowhere >= 0) ::close(nowhere);
        return cpSpaceNew();
    }
    cpSpace* const space = cpSpaceNew();
    std::fflush(stdout);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    ::close(nowhere);
    return space;
}

}  // namespace

// Chipmunk calls this with the world as the handler's user data.
struct WorldCallbacks {
    static cpBool preSolve(cpArbiter* arbiter, cpSpace*, cpDataPointer world) {
        return static_cast<World*>(world)->decide(arbiter) ? cpTrue : cpFalse;
    }
};

World::World(NoticeFn notice) : space_(newSpace()), notice_(std::move(notice)) {
    cpCollisionHandler* handler = cpSpaceAddDefaultCollisionHandler(space_.get());
    handler->preSolveFunc = WorldCallbacks::preSolve;
    handler->userData = this;
    queryBody_.reset(cpBodyNewStatic());
    cpVect square[] = {cpv(0, 0), cpv(1, 0), cpv(1, 1), cpv(0, 1)};
    queryBox_.reset(cpPolyShapeNew(queryBody_.get(), 4, square, cpTransformIdentity, 0.0));
}

World::~World() {
    // The space goes first: freeing it touches the bodies still in it, which are all alive until then.
    space_.reset();
}

bool World::setGravity(Vec2 gravity) {
    if (!usable(gravity)) return false;
    cpSpaceSetGravity(space_.get(), toCp(gravity));
    return true;
}

Vec2 World::gravity() const {
    return fromCp(cpSpaceGetGravity(space_.get()));
}

void World::setIterations(int iterations) {
    cpSpaceSetIterations(space_.get(), iterations < 1 ? 1 : iterations);
}

int World::iterations() const {
    return cpSpaceGetIterations(space_.get());
}

void World::setContactHandlers(PreContactFn decide, InteractionFn interact) {
    decide_ = std::move(decide);
    interact_ = std::move(interact);
}

void World::step(double dt) {
    if (stepping_ || !(usable(dt) && dt > 0.0)) return;
    stepping_ = true;
    log_.clear();
    cpSpaceStep(space_.get(), dt);
    for (BodySlot& slot : bodies_) {
        if (slot.alive && slot.type != BodyType::Static && cpBodyGetSpace(slot.body.get()) == space_.get())
            boundMotion(slot);
    }
    interactions_.clear();
    for (const ContactLog::BodyPair& pair : log_.accepted()) {
        const BodySlot* a = live(pair.a);
        const BodySlot* b = live(pair.b);
        if (a == nullptr || b == nullptr) continue;
        interactions_.push_back({pair.a, pair.b, a->userData, b->userData, pair.sensor});
    }
    const std::uint64_t removals = removals_;
    for (const Interaction& interaction : interactions_) {
        if (!interact_) break;
        // An earlier listener may have removed one of the two.
        if (removals_ != removals && !(exists(interaction.bodyA) && exists(interaction.bodyB))) continue;
        interact_(interaction);
    }
    stepping_ = false;
    for (const Op& op : pending_) apply(op);
    pending_.clear();
}

bool World::decide(cpArbiter* arbiter) {
    CP_ARBITER_GET_SHAPES(arbiter, shapeA, shapeB);
    // The records outlive the step (destruction is deferred), so the views stay valid through the call.
    const auto* recordA = static_cast<const ShapeRecord*>(cpShapeGetUserData(shapeA));
    const auto* recordB = static_cast<const ShapeRecord*>(cpShapeGetUserData(shapeB));
    const BodySlot& slotA = bodies_[recordA->body];
    const BodySlot& slotB = bodies_[recordB->body];
    // Removed during this step: its removal waits for the step to end, its contacts do not.
    if (!slotA.alive || !slotB.alive) return false;
    PreContact contact;
    contact.bodyA = {recordA->body, slotA.generation};
    contact.bodyB = {recordB->body, slotB.generation};
    contact.userA = slotA.userData;
    contact.userB = slotB.userData;
    contact.shapeIdA = recordA->id;
    contact.shapeIdB = recordB->id;
    contact.sensor = recordA->sensor || recordB->sensor;
    const std::uint64_t removals = removals_;
    bool accepted = decide_ ? decide_(contact) : true;
    // The decision may have removed either body (and grown the slot table: no slot reference survives).
    if (removals_ != removals) accepted = accepted && exists(contact.bodyA) && exists(contact.bodyB);
    if (recordA->alone && recordB->alone) {
        log_.recordAlone(contact.bodyA, contact.bodyB, accepted, contact.sensor);
    } else {
        log_.record(contact.bodyA, contact.bodyB, accepted, contact.sensor);
    }
    return accepted;
}

void World::contactsOf(BodyId body, std::vector<BodyId>& out) const {
    out.clear();
    for (const Interaction& interaction : interactions_) {
        if (interaction.bodyA == body) out.push_back(interaction.bodyB);
        if (interaction.bodyB == body) out.push_back(interaction.bodyA);
    }
}

World::JointSlot* World::live(JointId joint) {
    if (joint.index >= joints_.size()) return nullptr;
    JointSlot& slot = joints_[joint.index];
    return slot.alive && slot.generation == joint.generation ? &slot : nullptr;
}

const World::JointSlot* World::live(JointId joint) const {
    return const_cast<World*>(this)->live(joint);
}

void World::request(Op op) {
    if (stepping_) {
        pending_.push_back(op);
    } else {
        apply(op);
    }
}

void World::apply(const Op& op) {
    switch (op.kind) {
        case OpKind::SyncBody:
            syncBody(op.index);
            break;
        case OpKind::DestroyBody:
            destroyBody(op.index);
            break;
        case OpKind::SetType:
            retype(op.index, op.type);
            break;
        case OpKind::Reindex:
            if (bodies_[op.index].body && cpBodyGetSpace(bodies_[op.index].body.get()) == space_.get()) {
                cpSpaceReindexShapesForBody(space_.get(), bodies_[op.index].body.get());
            }
            break;
        case OpKind::SyncJoint:
            syncJoint(op.index);
            break;
        case OpKind::DestroyJoint:
            destroyJoint(op.index);
            break;
    }
}

void World::clear() {
    for (std::uint32_t i = 0; i < joints_.size(); ++i) {
        if (joints_[i].alive) removeJoint({i, joints_[i].generation});
    }
    for (std::uint32_t i = 0; i < bodies_.size(); ++i) {
        if (bodies_[i].alive) removeBody({i, bodies_[i].generation});
    }
}

}  // namespace platform::physics
