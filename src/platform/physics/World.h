#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/physics/ContactLog.h"
#include "platform/physics/Handles.h"
#include "platform/physics/Types.h"

struct cpArbiter;

namespace platform::physics {

class DebugDrawer;

// One Chipmunk space and everything in it. Every call into Chipmunk goes through here, and every input is
// checked first, because the packaged Chipmunk is a debug build that aborts the program on bad input
// (non-finite values, zero mass, a change to a locked space).
//
// Guarantees:
// - Non-finite or huge (kMaxMagnitude) positions, angles, velocities, forces, impulses, gravity, step
//   lengths and geometry are refused (the setter returns false and nothing changes).
// - Mass and moment come from the shapes (Geometry.h), never from the caller: a dynamic body's mass is at
//   least kMinMass and its moment positive, so both inverses are finite.
// - A body's speed stays at most kMaxSpeed and its turning at most kMaxAngularSpeed: velocities set and
//   impulses given beyond them are cut down to them (direction kept), and so is what a step makes of forces
//   and contacts. With finite inputs and finite masses, velocities and positions therefore stay finite.
// - Every such bound taken on a body (its mass, its motion, an outline) goes to the notice handler given at
// construction (none: taken
//   silently), once per body and kind of bound, with the body's user data, so that the caller can name
//   what the body stands for.
// - A body without any usable shape (none given, or all degenerate) is never put in the space, whatever
//   its type: it does not move and touches nothing. Degenerate shapes are dropped, and so are outlines of
//   more points than an outline may have; one that splits into too many pieces is split more coarsely
//   (Geometry.h), so that no shape brings unbounded work into a step.
// - A handle of a removed body or joint is refused everywhere; removing it again returns false.
// - Structural changes (create, remove, retype, in/out of the world, joints, clear) asked while a step is
//   running, including from the contact callbacks, are applied after the step, in the order asked; a
//   removal takes effect at once for callers (the handle is refused and the body takes part in no further
//   contact of the step). A retype asked during a step shows in type() after the step.
// - Joints are removed before their bodies, and a joint that a retype or a rotation lock makes unsolvable
//   (no body left that can move or turn) is removed too.
class World {
public:
    // Asked for every touching shape pair on every step (sensor, static, kinematic and dynamic pairs alike;
    // Chipmunk never pairs two static bodies); false ignores the pair for this step only.
    using PreContactFn = std::function<bool(const PreContact&)>;
    // Called after the step, once per body pair whose shape pairs were all accepted.
    using InteractionFn = std::function<void(const Interaction&)>;
    // (user data of the body, what was bounded and why, one line)
    using NoticeFn = std::function<void(std::uint64_t userData, const std::string& what)>;

    explicit World(NoticeFn notice = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    bool setGravity(Vec2 gravity);  // px/s^2; positive y pulls down the screen
    Vec2 gravity() const;
    void setIterations(int iterations);  // solver iterations per step, at least 1
    int iterations() const;
    // Ignored when dt is not a positive finite number, or when called from inside a step.
    void step(double dt);
    bool isStepping() const { return stepping_; }

    // Not from inside a handler: the running one would be destroyed.
    void setContactHandlers(PreContactFn decide, InteractionFn interact);
    // The body pairs signalled by the last step.
    const std::vector<Interaction>& interactions() const { return interactions_; }
    // The bodies `body` was signalled with in the last step.
    void contactsOf(BodyId body, std::vector<BodyId>& out) const;

    // Returns an invalid handle when the origin or angle is not finite. The body is placed so that its
    // shapes sit where the definition puts them around `origin`, turned by `angle`.
    BodyId createBody(const BodyDef& def);
    bool removeBody(BodyId body);
    bool exists(BodyId body) const;
    void clear();  // every body and joint
    std::size_t shapeCount(BodyId body) const;

    // Out of the world, a body keeps its pose and motion but is not stepped, touches nothing and is found
    // by no query; its joints leave the space with it and come back with it.
    bool setInWorld(BodyId body, bool inWorld);
    bool isInWorld(BodyId body) const;
    // Chipmunk zeroes the velocities of a body made static or kinematic.
    bool setType(BodyId body, BodyType type);
    BodyType type(BodyId body) const;
    // Locking rotation also stops the body turning.
    bool setAllowRotation(BodyId body, bool allow);
    bool allowRotation(BodyId body) const;
    std::uint64_t userData(BodyId body) const;
    bool setUserData(BodyId body, std::uint64_t userData);

    double mass(BodyId body) const;    // infinite unless dynamic
    double moment(BodyId body) const;  // infinite unless dynamic and free to turn
    // The centre of mass from the origin, in unturned origin coordinates.
    Vec2 localCentreOfMass(BodyId body) const;
    Vec2 origin(BodyId body) const;    // where the origin now is in the world
    Vec2 position(BodyId body) const;  // the centre of mass in the world
    bool setPosition(BodyId body, Vec2 position);
    double angle(BodyId body) const;
    bool setAngle(BodyId body, double angle);  // turns about the centre of mass
    // Position and angle at once, for the copy after each step; false, with nothing written, for a body
    // that is gone or out of the world.
    bool poseInWorld(BodyId body, Vec2& position, double& angle) const;
    Vec2 velocity(BodyId body) const;
    bool setVelocity(BodyId body, Vec2 velocity);  // refused for static bodies, bounded to kMaxSpeed
    double angularVelocity(BodyId body) const;
    bool setAngularVelocity(BodyId body, double angularVelocity);
    // Dynamic bodies only. A force acts during the next step only. The motion an impulse gives is bounded.
    bool applyForceAtWorldPoint(BodyId body, Vec2 force, Vec2 point);
    bool applyImpulseAtWorldPoint(BodyId body, Vec2 impulse, Vec2 point);
    // Body coordinates are centred on the centre of mass and turn with the body.
    Vec2 localToWorld(BodyId body, Vec2 local) const;
    Vec2 worldToLocal(BodyId body, Vec2 world) const;

    // Joints between two different bodies; an invalid handle when a body is missing, a value is not finite
    // or the pair is unsolvable (a pivot needs a dynamic body, a limit or motor one that can turn).
    JointId addPivotJoint(BodyId a, BodyId b, Vec2 worldAnchor, const JointOptions& options = {});
    JointId addPivotJointLocal(BodyId a, BodyId b, Vec2 anchorA, Vec2 anchorB,
                               const JointOptions& options = {});
    // Holds min <= angle(b) - angle(a) <= max; limits given the wrong way round are swapped.
    JointId addRotaryLimitJoint(BodyId a, BodyId b, double min, double max, const JointOptions& options = {});
    // Holds ratio * angularVelocity(b) - angularVelocity(a) = rate: with a fixed, a positive rate turns b
    // clockwise on the y-down screen.
    JointId addMotorJoint(BodyId a, BodyId b, double rate, double ratio = 1.0,
                          const JointOptions& options = {});
    bool removeJoint(JointId joint);
    bool exists(JointId joint) const;
    JointKind kind(JointId joint) const;
    BodyId jointBodyA(JointId joint) const;
    BodyId jointBodyB(JointId joint) const;
    // The world position of a pivot's anchor on body A (of body A's centre for other joints).
    Vec2 jointAnchorA(JointId joint) const;
    bool setMotorRate(JointId joint, double rate);
    std::size_t jointCount(BodyId body, JointKind kind) const;

    // The bodies in the world with a shape overlapping the area, each once, sensors included, in Chipmunk's
    // order. The result is reused: it holds until the next query. Shapes whose filter mask excludes every
    // category are invisible to queries.
    const std::vector<BodyId>& queryBox(Vec2 corner, Vec2 oppositeCorner);  // exact shapes, not their bounds
    const std::vector<BodyId>& queryPoint(Vec2 point);                      // a point on an edge is outside
    const std::vector<BodyId>& queryCircle(Vec2 centre, double radius);     // touching is not overlapping
    // The bodies every shape of which lies wholly inside the circle (a shape touching the rim from inside
    // counts); a body that only reaches in is not taken.
    const std::vector<BodyId>& queryWithinCircle(Vec2 centre, double radius);

    // Paints every shape in the world (its outline in the colour of its kind: static, kinematic, dynamic or
    // sensor), every joint's anchors, and each body's angle as a line from its centre of mass.
    void debugDraw(DebugDrawer& drawer) const;

private:
    struct ShapeRecord {
        ShapePtr shape;
        std::string id;
        std::uint32_t body = 0;  // the owner's slot, so that a contact reads no Chipmunk body
        bool sensor = false;
        bool alone = false;  // the body's only shape
    };
    struct BodySlot {
        // What every contact and pose copy reads comes first, within one cache line.
        BodyPtr body;
        std::uint64_t userData = 0;
        std::uint32_t generation = 0;
        bool alive = false;
        bool wantInWorld = true;
        bool allowRotation = true;
        BodyType type = BodyType::Static;
        std::uint32_t queryStamp = 0;
        std::uint8_t noticed = 0;  // Notice bits already reported
        std::vector<std::unique_ptr<ShapeRecord>> shapes;
        double mass = 0.0;
        double moment = 0.0;
        Vec2 localCom;
    };
    struct JointSlot {
        ConstraintPtr constraint;
        BodyId a;
        BodyId b;
        JointKind kind = JointKind::Pivot;
        bool alive = false;
        std::uint32_t generation = 0;
    };
    // Bits of BodySlot::noticed.
    enum Notice : std::uint8_t { kMassRaised = 1, kSpeedBounded = 2, kSpinBounded = 4, kShapeBounded = 8 };
    enum class OpKind { SyncBody, DestroyBody, SetType, Reindex, SyncJoint, DestroyJoint };
    struct Op {
        OpKind kind;
        std::uint32_t index;
        BodyType type = BodyType::Static;
    };

    friend struct WorldCallbacks;
    bool decide(cpArbiter* arbiter);

    BodySlot* live(BodyId body);
    const BodySlot* live(BodyId body) const;
    JointSlot* live(JointId joint);
    const JointSlot* live(JointId joint) const;

    void request(Op op);
    void apply(const Op& op);
    void syncBody(std::uint32_t index);
    void destroyBody(std::uint32_t index);
    void retype(std::uint32_t index, BodyType type);
    void applyMass(BodySlot& slot);
    void syncJoint(std::uint32_t index);
    void destroyJoint(std::uint32_t index);
    void dropUnsolvableJoints(std::uint32_t bodyIndex);
    bool solvable(JointKind kind, const BodySlot& a, const BodySlot& b) const;
    JointId addJoint(BodyId a, BodyId b, JointKind kind, ConstraintPtr constraint,
                     const JointOptions& options);
    void collect(cpShape* shape);
    void notice(BodySlot& slot, Notice kind, const std::string& what);
    // Cuts the body's speed and turning down to the bounds.
    void boundMotion(BodySlot& slot);
    bool within(const BodySlot& slot, Vec2 centre, double radius) const;

    SpacePtr space_;
    std::vector<BodySlot> bodies_;
    std::vector<std::uint32_t> freeBodies_;
    std::vector<JointSlot> joints_;
    std::vector<std::uint32_t> freeJoints_;
    std::vector<Op> pending_;
    bool stepping_ = false;
    // Counts removals, so that the contact path re-checks its bodies only after a handler removed one.
    std::uint64_t removals_ = 0;

    PreContactFn decide_;
    InteractionFn interact_;
    NoticeFn notice_;
    ContactLog log_;
    std::vector<Interaction> interactions_;

    // Box queries reuse one unplaced static body and box shape, so a query builds no geometry.
    BodyPtr queryBody_;
    ShapePtr queryBox_;
    std::uint32_t queryStamp_ = 0;
    std::vector<BodyId> found_;
};

// Inline: every accessor and every contact starts here.
inline World::BodySlot* World::live(BodyId body) {
    if (body.index >= bodies_.size()) return nullptr;
    BodySlot& slot = bodies_[body.index];
    return slot.alive && slot.generation == body.generation ? &slot : nullptr;
}

inline const World::BodySlot* World::live(BodyId body) const {
    return const_cast<World*>(this)->live(body);
}

}  // namespace platform::physics
