/*
 * Paints the space by handing Chipmunk's debug drawing a set of callbacks that convert its types
 * and forward to the caller's DebugDrawer. Chipmunk walks the shapes and joints, and a second pass
 * over the body slots adds the angle lines. The callbacks capture nothing, as Chipmunk takes plain
 * function pointers, so the drawer reaches them through the options' data pointer.
 */
#include <cmath>
#include <vector>

#include "platform/physics/Chipmunk.h"
#include "platform/physics/DebugDrawer.h"
#include "platform/physics/World.h"

namespace platform::physics {

namespace {

// Length of the line that shows which way a body is turned.
constexpr double kAngleIndicator = 12.0;

constexpr DebugColour kStatic{0.6f, 0.6f, 0.6f, 1};
constexpr DebugColour kKinematic{0.3f, 0.9f, 0.4f, 1};
constexpr DebugColour kDynamic{0.3f, 0.7f, 1.0f, 1};
constexpr DebugColour kSensor{1.0f, 0.85f, 0.2f, 1};
constexpr DebugColour kJoint{1.0f, 0.35f, 0.35f, 1};
constexpr DebugColour kAngle{1, 1, 1, 0.9f};
// Multiplies the alpha: a colour with alpha 1 is filled at 0.25.
constexpr float kFillAlpha = 0.25f;

DebugColour fromCp(cpSpaceDebugColor c) {
    return {c.r, c.g, c.b, c.a};
}

cpSpaceDebugColor toCp(DebugColour c) {
    return {c.r, c.g, c.b, c.a};
}

DebugColour faded(DebugColour c) {
    c.a *= kFillAlpha;
    return c;
}

// The cast is valid because debugDraw stores a DebugDrawer pointer in options.data.
DebugDrawer& drawerOf(cpDataPointer data) {
    return *static_cast<DebugDrawer*>(data);
}

// Sensor is tested first, so a sensor on a dynamic body gets the sensor colour.
DebugColour colourOf(const cpShape* shape) {
    if (cpShapeGetSensor(shape)) return kSensor;
    switch (cpBodyGetType(cpShapeGetBody(shape))) {
        case CP_BODY_TYPE_STATIC:
            return kStatic;
        case CP_BODY_TYPE_KINEMATIC:
            return kKinematic;
        default:
            return kDynamic;
    }
}

}  // namespace

void World::debugDraw(DebugDrawer& drawer) const {
    cpSpaceDebugDrawOptions options{};
    // A shape's outline has its kind's colour, its inside the same faded.
    options.drawCircle = [](cpVect pos, cpFloat, cpFloat radius, cpSpaceDebugColor, cpSpaceDebugColor colour,
                            cpDataPointer data) {
        // Chipmunk passes one outline colour for the whole space and then the shape's own colour;
        // the first is ignored so that outlines differ by kind.
        drawerOf(data).circle({pos.x, pos.y}, radius, fromCp(colour), faded(fromCp(colour)));
    };
    options.drawSegment = [](cpVect a, cpVect b, cpSpaceDebugColor colour, cpDataPointer data) {
        drawerOf(data).segment({a.x, a.y}, {b.x, b.y}, fromCp(colour));
    };
    options.drawFatSegment = [](cpVect a, cpVect b, cpFloat, cpSpaceDebugColor outline, cpSpaceDebugColor,
                                cpDataPointer data) {
        drawerOf(data).segment({a.x, a.y}, {b.x, b.y}, fromCp(outline));
    };
    options.drawPolygon = [](int count, const cpVect* verts, cpFloat, cpSpaceDebugColor,
                             cpSpaceDebugColor colour, cpDataPointer data) {
        std::vector<Vec2> points;
        points.reserve(static_cast<std::size_t>(count));
        // The vertices arrive in world coordinates, so they only change type.
        for (int i = 0; i < count; ++i) points.push_back({verts[i].x, verts[i].y});
        drawerOf(data).polygon(points, fromCp(colour), faded(fromCp(colour)));
    };
    options.drawDot = [](cpFloat size, cpVect pos, cpSpaceDebugColor colour, cpDataPointer data) {
        drawerOf(data).dot({pos.x, pos.y}, size, fromCp(colour));
    };
    options.colorForShape = [](cpShape* shape, cpDataPointer) { return toCp(colourOf(shape)); };
    // Collision points are left out. Combining the flags gives an integer, hence the cast.
    options.flags =
        static_cast<cpSpaceDebugDrawFlags>(CP_SPACE_DEBUG_DRAW_SHAPES | CP_SPACE_DEBUG_DRAW_CONSTRAINTS);
    options.constraintColor = toCp(kJoint);
    options.data = &drawer;
    cpSpaceDebugDraw(space_.get(), &options);

    // Each body in the world shows its angle: a line from its centre of mass along its turned x axis.
    for (const BodySlot& slot : bodies_) {
        // A slot can be empty, or marked dead while its Chipmunk body still exists; bodies outside
        // the space are skipped as well.
        if (!slot.alive || !slot.body || !cpSpaceContainsBody(space_.get(), slot.body.get())) continue;
        const cpVect centre = cpBodyGetPosition(slot.body.get());
        const double angle = cpBodyGetAngle(slot.body.get());
        // At angle 0 the line runs 12 px to the right; at a quarter turn it runs 12 px towards
        // positive y, down the screen.
        drawer.segment(
            {centre.x, centre.y},
            {centre.x + kAngleIndicator * std::cos(angle), centre.y + kAngleIndicator * std::sin(angle)},
            kAngle);
    }
}

}  // namespace platform::physics
