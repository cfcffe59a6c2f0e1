/*
 * Draws the followers' paths into a vector layer of its own and lets waypoint lists move their
 * entities. The layer and the camera list exist only between addToEngine and removeFromEngine, and
 * update needs both. It redraws everything each frame, shifted by the first camera's position, so
 * edits to waypoints show at once.
 */
#include "game/systems/custom/PathFollowerEditingSystem.h"

#include "brenvale/BrenApp.h"
#include "brenvale/systems/RenderSettings.h"
#include "platform/gpu/VectorLayer.h"

namespace game::systems::custom {

using brenvale::BrenApp;

// Defined here, like the destructor, because the header only declares VectorLayer and unique_ptr
// needs the full type to destroy it.
PathFollowerEditingSystem::PathFollowerEditingSystem() = default;

PathFollowerEditingSystem::~PathFollowerEditingSystem() {
    detach();
}

void PathFollowerEditingSystem::addToEngine(platform::ecs::Engine& engine) {
    SubscribingSystem::addToEngine(engine);
    cameras = engine.getNodeList<brenvale::node::ViewportControlsNode>();
    const auto render = brenvale::systems::RenderSettings::current();
    // The size is read once, when the system joins the engine.
    layer_ = std::make_unique<platform::gpu::VectorLayer>(
        BrenApp::context, static_cast<int>(render.renderWidth), static_cast<int>(render.renderHeight));
    layer_->show();
}

void PathFollowerEditingSystem::removeFromEngine(platform::ecs::Engine& engine) {
    SubscribingSystem::removeFromEngine(engine);
    cameras.reset();
    layer_.reset();
}

void PathFollowerEditingSystem::nodeAdded(const NodePtr& node) {
    auto& waypoints = *node->pathFollower->waypoints;
    waypoints.entity = node->entity;
    // The handler captures nothing and works on the entity the signal passes; a missing transform
    // or a pose that is not a record leaves everything in place.
    waypoints.moveSignal.add(
        this, [](const std::shared_ptr<platform::ecs::Entity>& entity, const platform::reflect::Value& pose) {
            const auto transform = entity ? entity->get<brenvale::components::Transform>() : nullptr;
            if (!transform || !pose.isRecord()) return;
            const auto& record = pose.record();
            transform->x = record.get("x").toNumber();
            transform->y = record.get("y").toNumber();
            transform->rotation = record.get("rotation").toNumber();
        });
}

void PathFollowerEditingSystem::nodeRemoved(const NodePtr& node) {
    auto& waypoints = *node->pathFollower->waypoints;
    waypoints.entity.reset();
    waypoints.moveSignal.remove(this);
}

void PathFollowerEditingSystem::update(double) {
    if (!nodes || !cameras || !layer_) return;
    const auto camera = cameras->head();
    // Without a camera the last drawing stays.
    if (!camera) return;
    layer_->clear();
    const double cx = camera->transform->x, cy = camera->transform->y;
    for (const auto& node : *nodes) {
        const auto& follower = *node->pathFollower;
        const auto& points = follower.waypoints->points;
        const std::size_t count = follower.waypoints->count();
        // Set anew for each path, since a looping path before it leaves the pen blue.
        layer_->lineStyle(2, 0x00FF00, 0.7);
        if (count >= 2) {
            // Points are stored flat, three numbers to a waypoint with x and y first, so waypoint
            // 2 is read from indices 6 and 7. A single waypoint draws nothing.
            layer_->moveTo(points[0] - cx, points[1] - cy);
            for (std::size_t i = 1; i < count; ++i)
                layer_->lineTo(points[3 * i] - cx, points[3 * i + 1] - cy);
        }
        // The pen still stands on the last waypoint of a path drawn above.
        if (follower.bLoop && count >= 2) {
            layer_->lineStyle(2, 0x0000FF, 0.5);
            layer_->lineTo(points[0] - cx, points[1] - cy);
        }
    }
}

}  // namespace game::systems::custom
