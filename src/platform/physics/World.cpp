#include "platform/physics/World.h"

#include <cstdint>

#include "platform/physics/Chipmunk.h"

namespace platform::physics {

namespace {

std::uint32_t bodyIndexOf(const cpBody* body) {
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(cpBodyGetUserData(body)));
}

}  // namespace

// Chipmunk calls these with the world as the handler's user data.
struct WorldCallbacks {
    static cpBool preSolve(cpArbiter* arbiter, cpSpace*, cpDataPointer world) {
        return static_cast<World*>(world)->decide(arbiter) ? cpTrue : cpFalse;
    }

    // Runs only for solved shape pairs, after the solver, in the same step as their preSolve.
    static void postSolve(cpArbiter* arbiter, cpSpace*, cpDataPointer world) {
        const auto entry = reinterpret_cast<std::uintptr_t>(cpArbiterGetUserData(arbiter));
        if (entry == 0) return;
        // Chipmunk reports the impulse on the arbiter's first body; the log keeps the one on the second.
        const cpVect onA = cpArbiterTotalImpulse(arbiter);
        static_cast<World*>(world)->log_.addImpulse(entry - 1, {-onA.x, -onA.y});
    }
};

World::World() : space_(cpSpaceNew()) {
    cpCollisionHandler* handler = cpSpaceAddDefaultCollisionHandler(space_.get());
    handler->preSolveFunc = WorldCallbacks::preSolve;
    handler->postSolveFunc = WorldCallbacks::postSolve;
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
    interactions_.clear();
    for (const ContactLog::BodyPair& pair : log_.accepted()) {
        const BodySlot* a = live(pair.a);
        const BodySlot* b = live(pair.b);
        if (a == nullptr || b == nullptr) continue;
        Interaction interaction;
        interaction.bodyA = pair.a;
        interaction.bodyB = pair.b;
        interaction.userA = a->userData;
        interaction.userB = b->userData;
        interaction.sensor = pair.sensor;
        interaction.solved = pair.solved;
        interaction.normal = pair.normal;
        interaction.point = pair.point;
        interaction.impulse = pair.impulse;
        interaction.velocityA = fromCp(cpBodyGetVelocity(a->body.get()));
        interaction.velocityB = fromCp(cpBodyGetVelocity(b->body.get()));
        interactions_.push_back(interaction);
    }
    for (const Interaction& interaction : interactions_) {
        // An earlier listener may have removed one of the two.
        if (interact_ && exists(interaction.bodyA) && exists(interaction.bodyB)) interact_(interaction);
    }
    stepping_ = false;
    for (const Op& op : pending_) apply(op);
    pending_.clear();
}

bool World::decide(cpArbiter* arbiter) {
    cpArbiterSetUserData(arbiter, nullptr);
    CP_ARBITER_GET_SHAPES(arbiter, shapeA, shapeB);
    const BodyId a = idOf(bodyIndexOf(cpShapeGetBody(shapeA)));
    const BodyId b = idOf(bodyIndexOf(cpShapeGetBody(shapeB)));
    const BodySlot* slotA = live(a);
    const BodySlot* slotB = live(b);
    // Removed during this step: its removal waits for the step to end, its contacts do not.
    if (slotA == nullptr || slotB == nullptr) return false;
    // The records outlive the step (destruction is deferred), so the views stay valid through the call.
    const auto* recordA = static_cast<const ShapeRecord*>(cpShapeGetUserData(shapeA));
    const auto* recordB = static_cast<const ShapeRecord*>(cpShapeGetUserData(shapeB));
    PreContact contact;
    contact.bodyA = a;
    contact.bodyB = b;
    contact.userA = slotA->userData;
    contact.userB = slotB->userData;
    contact.shapeIdA = recordA->id;
    contact.shapeIdB = recordB->id;
    contact.sensor = recordA->sensor || recordB->sensor;
    bool accepted = decide_ ? decide_(contact) : true;
    // The decision may have removed either body (and grown the slot table: no slot reference survives).
    accepted = accepted && exists(a) && exists(b);
    ContactLog::PairVerdict verdict;
    verdict.a = a;
    verdict.b = b;
    verdict.accepted = accepted;
    verdict.sensor = contact.sensor;
    // A refused pair is never reported, so its contact points are not worth reading.
    if (accepted) {
        const cpContactPointSet points = cpArbiterGetContactPointSet(arbiter);
        verdict.normal = fromCp(points.normal);
        if (points.count > 0) verdict.point = fromCp(points.points[0].pointA);
    }
    const std::size_t entry = log_.record(verdict);
    cpArbiterSetUserData(arbiter, reinterpret_cast<cpDataPointer>(static_cast<std::uintptr_t>(entry + 1)));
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

BodyId World::idOf(std::uint32_t index) const {
    return index < bodies_.size() ? BodyId{index, bodies_[index].generation} : BodyId{};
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
