#pragma once

#include <span>

#include "platform/physics/Types.h"

namespace platform::physics {

// Straight-alpha colour, each channel 0 to 1.
struct DebugColour {
    float r = 1, g = 1, b = 1, a = 1;
};

// What World::debugDraw paints the world with, in world coordinates.
class DebugDrawer {
public:
    virtual ~DebugDrawer() = default;
    virtual void circle(Vec2 centre, double radius, DebugColour outline, DebugColour fill) = 0;
    // A convex outline.
    virtual void polygon(std::span<const Vec2> points, DebugColour outline, DebugColour fill) = 0;
    virtual void segment(Vec2 a, Vec2 b, DebugColour colour) = 0;
    virtual void dot(Vec2 at, double size, DebugColour colour) = 0;
};

}  // namespace platform::physics
