#pragma once

#include <memory>

#include "platform/gpu/Canvas.h"
#include "platform/gpu/Overlay.h"
#include "platform/physics/DebugDrawer.h"

namespace platform::gpu {
class Context;
}
namespace platform::physics {
class World;
}

namespace brenvale::systems {

// The physics world's shapes, joints and body angles, drawn in world pixels into a picture of the
// render area laid over the game at every present until it is destroyed.
class PhysicsDebugDrawing : private platform::physics::DebugDrawer {
public:
    static constexpr int width = 800;
    static constexpr int height = 500;

    explicit PhysicsDebugDrawing(std::shared_ptr<platform::gpu::Context> context);
    ~PhysicsDebugDrawing() override;
    PhysicsDebugDrawing(const PhysicsDebugDrawing&) = delete;
    PhysicsDebugDrawing& operator=(const PhysicsDebugDrawing&) = delete;

    // Draws the world anew; the next presents show it.
    void draw(const platform::physics::World& world);
    const platform::gpu::Image& picture() { return canvas_.image(); }

private:
    void circle(platform::physics::Vec2 centre, double radius, platform::physics::DebugColour outline,
                platform::physics::DebugColour fill) override;
    void polygon(std::span<const platform::physics::Vec2> points, platform::physics::DebugColour outline,
                 platform::physics::DebugColour fill) override;
    void segment(platform::physics::Vec2 a, platform::physics::Vec2 b,
                 platform::physics::DebugColour colour) override;
    void dot(platform::physics::Vec2 at, double size, platform::physics::DebugColour colour) override;
    void show();

    std::shared_ptr<platform::gpu::Context> context_;
    platform::gpu::Canvas canvas_{width, height};
    platform::gpu::Overlay overlay_;
};

}  // namespace brenvale::systems
