#pragma once

#include <memory>

// Owning handles for Chipmunk objects, declared without Chipmunk's headers so that only this package
// sees them.
struct cpSpace;
struct cpBody;
struct cpShape;
struct cpConstraint;

namespace platform::physics {

struct SpaceDeleter {
    void operator()(cpSpace* space) const;
};
struct BodyDeleter {
    void operator()(cpBody* body) const;
};
struct ShapeDeleter {
    void operator()(cpShape* shape) const;
};
struct ConstraintDeleter {
    void operator()(cpConstraint* constraint) const;
};

using SpacePtr = std::unique_ptr<cpSpace, SpaceDeleter>;
using BodyPtr = std::unique_ptr<cpBody, BodyDeleter>;
using ShapePtr = std::unique_ptr<cpShape, ShapeDeleter>;
using ConstraintPtr = std::unique_ptr<cpConstraint, ConstraintDeleter>;

}  // namespace platform::physics
