/*
 * Short builders for the shape and body definitions used by the physics tests, and the step length
 * they share. The shape builders go through shapeOf, and body gathers their results; fields that
 * are not set keep the defaults of ShapeDef and BodyDef.
 */
#pragma once

#include <utility>
#include <vector>

#include "platform/physics/World.h"

namespace platform::physics::testing {

inline ShapeDef shapeOf(std::variant<Box, Circle, Polygon> geometry) {
    ShapeDef shape;
    shape.geometry = std::move(geometry);
    return shape;
}

inline ShapeDef box(double width, double height, Vec2 offset = {}, double rotation = 0.0) {
    return shapeOf(Box{width, height, offset, rotation});
}

inline ShapeDef circle(double radius, Vec2 offset = {}) {
    return shapeOf(Circle{radius, offset});
}

inline ShapeDef polygon(std::vector<Vec2> points, Vec2 offset = {}) {
    return shapeOf(Polygon{std::move(points), offset});
}

// Works on its own copy, so a shape the caller passes by name stays as it was. The id is replaced
// even when none is given.
inline ShapeDef sensor(ShapeDef shape, std::string id = {}) {
    shape.sensor = true;
    shape.id = std::move(id);
    return shape;
}

inline BodyDef body(BodyType type, Vec2 origin, std::vector<ShapeDef> shapes, std::uint64_t userData = 0) {
    BodyDef def;
    def.type = type;
    def.origin = origin;
    def.shapes = std::move(shapes);
    def.userData = userData;
    return def;
}

constexpr double kStep = 1.0 / 30.0;

}  // namespace platform::physics::testing
