/*
 * Each deleter hands its object to Chipmunk's matching free function; defining them here lets the
 * header's owning pointers work with types merely declared there.
 */
#include "platform/physics/Handles.h"

#include "platform/physics/Chipmunk.h"

namespace platform::physics {

void SpaceDeleter::operator()(cpSpace* space) const {
    cpSpaceFree(space);
}
void BodyDeleter::operator()(cpBody* body) const {
    cpBodyFree(body);
}
void ShapeDeleter::operator()(cpShape* shape) const {
    cpShapeFree(shape);
}
void ConstraintDeleter::operator()(cpConstraint* constraint) const {
    cpConstraintFree(constraint);
}

}  // namespace platform::physics
