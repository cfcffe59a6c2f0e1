#include <algorithm>
#include <cstdint>

#include "platform/physics/Chipmunk.h"
#include "platform/physics/World.h"

namespace platform::physics {

namespace {

// A box query needs some area for Chipmunk's overlap test; a flat box becomes this thin.
constexpr double kMinQueryExtent = 1e-6;

}  // namespace

void World::collect(cpShape* shape) {
    const auto index = static_cast<std::uint32_t>(
        reinterpret_cast<std::uintptr_t>(cpBodyGetUserData(cpShapeGetBody(shape))));
    if (index >= bodies_.size()) return;
    BodySlot& slot = bodies_[index];
    // One entry per body, however many of its shapes are hit.
    if (!slot.alive || slot.queryStamp == queryStamp_) return;
    slot.queryStamp = queryStamp_;
    found_.push_back({index, slot.generation});
}

const std::vector<BodyId>& World::queryBox(Vec2 corner, Vec2 oppositeCorner) {
    found_.clear();
    if (!usable(corner) || !usable(oppositeCorner)) return found_;
    ++queryStamp_;
    const double left = std::min(corner.x, oppositeCorner.x);
    const double top = std::min(corner.y, oppositeCorner.y);
    const double right = std::max(std::max(corner.x, oppositeCorner.x), left + kMinQueryExtent);
    const double bottom = std::max(std::max(corner.y, oppositeCorner.y), top + kMinQueryExtent);
    cpVect verts[] = {cpv(left, top), cpv(right, top), cpv(right, bottom), cpv(left, bottom)};
    // The query shape tests each candidate exactly, where a bounding-box query would report any shape whose
    // bounds reach the box.
    cpPolyShapeSetVerts(queryBox_.get(), 4, verts, cpTransformIdentity);
    cpSpaceShapeQuery(
        space_.get(), queryBox_.get(),
        [](cpShape* shape, cpContactPointSet*, void* world) { static_cast<World*>(world)->collect(shape); },
        this);
    return found_;
}

const std::vector<BodyId>& World::queryPoint(Vec2 point) {
    return queryCircle(point, 0.0);
}

const std::vector<BodyId>& World::queryCircle(Vec2 centre, double radius) {
    found_.clear();
    if (!usable(centre) || !usable(radius) || radius < 0.0) return found_;
    ++queryStamp_;
    cpSpacePointQuery(
        space_.get(), toCp(centre), radius, CP_SHAPE_FILTER_ALL,
        [](cpShape* shape, cpVect, cpFloat, cpVect, void* world) {
            static_cast<World*>(world)->collect(shape);
        },
        this);
    return found_;
}

bool World::within(const BodySlot& slot, Vec2 centre, double radius) const {
    const cpVect c = toCp(centre);
    const auto reach = [&](cpVect point, double extra) { return cpvdist(point, c) + extra <= radius; };
    for (const auto& record : slot.shapes) {
        const cpShape* shape = record->shape.get();
        const cpBody* body = cpShapeGetBody(shape);
        // A convex shape reaches farthest at one of its corners (or its rim, for a circle).
        if (shape->klass->type == CP_CIRCLE_SHAPE) {
            if (!reach(cpBodyLocalToWorld(body, cpCircleShapeGetOffset(shape)),
                       cpCircleShapeGetRadius(shape)))
                return false;
            continue;
        }
        const double rounding = cpPolyShapeGetRadius(shape);
        for (int i = 0, n = cpPolyShapeGetCount(shape); i < n; ++i)
            if (!reach(cpBodyLocalToWorld(body, cpPolyShapeGetVert(shape, i)), rounding)) return false;
    }
    return true;
}

const std::vector<BodyId>& World::queryWithinCircle(Vec2 centre, double radius) {
    queryCircle(centre, radius);
    std::erase_if(found_, [&](BodyId body) { return !within(bodies_[body.index], centre, radius); });
    return found_;
}

}  // namespace platform::physics
