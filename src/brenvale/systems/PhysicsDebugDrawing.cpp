/*
 * Paints the physics world's debug shapes onto one canvas and lays that canvas over the rendered
 * frame. draw() wipes the canvas and passes this object to the world, whose callbacks fill it
 * again. show() hangs on the context's overlay signal and only displays what the canvas holds, so
 * a picture stays up until the next draw().
 */
#include "brenvale/systems/PhysicsDebugDrawing.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/gpu/Context.h"
#include "platform/physics/World.h"

namespace brenvale::systems {

namespace ph = platform::physics;
using platform::gpu::CanvasPoint;

namespace {

// Sides of the outline a circle is drawn with.
constexpr int kCircleSides = 24;

platform::gpu::Colour colour(ph::DebugColour c) {
    return {c.r, c.g, c.b, c.a};
}

CanvasPoint point(ph::Vec2 v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y)};
}

}  // namespace

PhysicsDebugDrawing::PhysicsDebugDrawing(std::shared_ptr<platform::gpu::Context> context)
    : context_(std::move(context)) {
    if (context_) context_->overlaySignal.add(this, &PhysicsDebugDrawing::show);
}

// The signal was given a raw this, so the listener has to go before the object does.
PhysicsDebugDrawing::~PhysicsDebugDrawing() {
    if (context_) context_->overlaySignal.remove(this, &PhysicsDebugDrawing::show);
}

void PhysicsDebugDrawing::draw(const ph::World& world) {
    canvas_.clear();
    world.debugDraw(*this);
}

void PhysicsDebugDrawing::show() {
    overlay_.draw(*context_, canvas_.image().view());
}

void PhysicsDebugDrawing::circle(ph::Vec2 centre, double radius, ph::DebugColour outline,
                                 ph::DebugColour fill) {
    std::vector<CanvasPoint> points;
    points.reserve(kCircleSides);
    for (int i = 0; i < kCircleSides; ++i) {
        // Each step turns 15 degrees (360 / 24), starting at the point right of the centre; the
        // starting corner is not repeated at the end.
        const double a = 2 * std::numbers::pi * i / kCircleSides;
        points.push_back(point({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)}));
    }
    canvas_.fillConvex(points, colour(fill));
    canvas_.polyline(points, colour(outline));
}

void PhysicsDebugDrawing::polygon(std::span<const ph::Vec2> points, ph::DebugColour outline,
                                  ph::DebugColour fill) {
    std::vector<CanvasPoint> corners;
    corners.reserve(points.size());
    for (const ph::Vec2 p : points) corners.push_back(point(p));
    canvas_.fillConvex(corners, colour(fill));
    canvas_.polyline(corners, colour(outline));
}

void PhysicsDebugDrawing::segment(ph::Vec2 a, ph::Vec2 b, ph::DebugColour c) {
    canvas_.line(point(a), point(b), colour(c));
}

void PhysicsDebugDrawing::dot(ph::Vec2 at, double size, ph::DebugColour c) {
    // Half the side is at least 1, so a dot of size 1 still covers 2 by 2 pixels, while size 6
    // gives 6 by 6.
    const double half = std::max(1.0, size / 2);
    const std::vector<CanvasPoint> square{
        point({at.x - half, at.y - half}), point({at.x + half, at.y - half}),
        point({at.x + half, at.y + half}), point({at.x - half, at.y + half})};
    canvas_.fillConvex(square, colour(c));
}

}  // namespace brenvale::systems
