#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Conventions of the physics layer:
// - Screen coordinates: pixels, x to the right, y DOWN, no scaling. Gravity is passed through as given, so a
//   world where things fall has a positive y gravity.
// - Angles in radians; a positive angle (and a positive angular velocity) turns +x toward +y, which on a
//   y-down screen is CLOCKWISE.
// - A body's position is its centre of mass. The body is built from an origin (the entity's position), and
//   every shape is given relative to that origin; the wrapper computes the centre of mass from the shapes and
//   reports it as localCentreOfMass (origin coordinates, unrotated). Body-local coordinates (anchors,
//   localToWorld) are centred on the centre of mass.
// - Mass = density x area (px^2) x kMassScale (Geometry.h).
namespace platform::physics {

struct Vec2 {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

// The vector turned by the angle (radians; positive turns x towards y).
inline Vec2 rotated(Vec2 v, double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// Inputs beyond this size are refused like NaN and infinity: finite but huge values overflow inside Chipmunk
// (an area, a velocity after an impulse) and trip its abort on non-finite state.
inline constexpr double kMaxMagnitude = 1e12;

inline bool usable(double v) {
    return std::abs(v) < kMaxMagnitude;  // false for NaN and infinity too
}

inline bool usable(Vec2 v) {
    return usable(v.x) && usable(v.y);
}

// Bounds on a dynamic body's state. Below kMinMass the inverse mass overflows (a density of 1e-310 gives
// an infinite one, and Chipmunk's next step aborts on the NaN velocity it makes); past the speeds an
// impulse on a light body, or a bouncy contact, heads for infinity. Nothing the game does comes near them:
// kMaxSpeed is 33,000 px a frame at 30 frames a second.
inline constexpr double kMinMass = 1e-9;
inline constexpr double kMaxSpeed = 1e6;         // px/s
inline constexpr double kMaxAngularSpeed = 1e4;  // rad/s

enum class BodyType { Static, Dynamic, Kinematic };

// Generation-checked handles: once the thing is gone (or its slot reused), the handle is refused everywhere.
struct BodyId {
    std::uint32_t index = std::numeric_limits<std::uint32_t>::max();
    std::uint32_t generation = 0;
    friend bool operator==(const BodyId&, const BodyId&) = default;
};

struct JointId {
    std::uint32_t index = std::numeric_limits<std::uint32_t>::max();
    std::uint32_t generation = 0;
    friend bool operator==(const JointId&, const JointId&) = default;
};

// Chipmunk has one friction coefficient and combines the two shapes' values by product, as it does
// elasticity. Negative or non-finite values are read as 0.
struct Material {
    double elasticity = 0.0;
    double friction = 1.0;
    double density = 1.0;
};

// Chipmunk's shape filter. The default lets every shape meet every other. Shapes of the same non-zero group
// never meet; otherwise two shapes meet when each one's categories intersect the other's mask.
struct Filter {
    std::uint32_t group = 0;
    std::uint32_t categories = 0xffffffffu;
    std::uint32_t mask = 0xffffffffu;
};

// A rectangle centred on `offset`, turned by `rotation` about its own centre.
struct Box {
    double width = 10.0;
    double height = 10.0;
    Vec2 offset;
    double rotation = 0.0;
};

struct Circle {
    double radius = 10.0;
    Vec2 offset;
};

// A closed outline (the last point joins the first), either winding. A concave outline is split into
// convex pieces; a self-crossing one is replaced by its convex hull.
struct Polygon {
    std::vector<Vec2> points;
    Vec2 offset;
};

struct ShapeDef {
    std::variant<Box, Circle, Polygon> geometry;
    bool sensor = false;
    std::string id;  // reported in contacts; every piece of a split outline carries it
    Material material;
    Filter filter;
};

struct BodyDef {
    BodyType type = BodyType::Static;
    Vec2 origin;  // world position of the point the shapes are given from
    double angle = 0.0;
    bool allowRotation = true;
    std::vector<ShapeDef> shapes;
    std::uint64_t userData = 0;  // the caller's handle for the body (an entity id), never owned here
};

// Asked for every touching shape pair, every step, before the solver.
struct PreContact {
    BodyId bodyA;
    BodyId bodyB;
    std::uint64_t userA = 0;
    std::uint64_t userB = 0;
    std::string_view shapeIdA;
    std::string_view shapeIdB;
    bool sensor = false;  // either shape is a sensor
};

// Raised after the step, once per body pair of which every touching shape pair was accepted.
struct Interaction {
    BodyId bodyA;
    BodyId bodyB;
    std::uint64_t userA = 0;
    std::uint64_t userB = 0;
    bool sensor = false;  // every accepted shape pair involved a sensor: nothing was pushed
};

enum class JointKind { Pivot, RotaryLimit, Motor };

struct JointOptions {
    bool collideBodies = false;  // false: the two bodies never touch (no contacts, no pre-contact calls)
    double maxForce = std::numeric_limits<double>::infinity();
    double maxBias = std::numeric_limits<double>::infinity();  // fastest error correction, px/s or rad/s
};

}  // namespace platform::physics
