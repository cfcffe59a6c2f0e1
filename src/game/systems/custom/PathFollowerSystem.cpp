#include "game/systems/custom/PathFollowerSystem.h"

#include <cmath>
#include <cstddef>
#include <utility>

#include "brenvale/BrenApp.h"
#include "brenvale/utils/PhysicsOperations.h"
#include "game/systems/custom/GadgetServices.h"

namespace game::systems::custom {

using components::PathFollower;
using platform::physics::BodyId;
using platform::physics::BodyType;
using platform::physics::Vec2;
using EntityPtr = std::shared_ptr<platform::ecs::Entity>;

namespace {

platform::physics::World& world() {
    return brenvale::utils::PhysicsOperations::getWorld();
}

int32_t countOf(const PathFollower& follower) {
    return static_cast<int32_t>(follower.waypoints->count());
}

Vec2 waypoint(const PathFollower& follower, int32_t index) {
    const auto& points = follower.waypoints->points;
    return {points[3 * static_cast<std::size_t>(index)], points[3 * static_cast<std::size_t>(index) + 1]};
}

// The follower's body, made kinematic: it moves by its velocity and pushes what it meets.
BodyId drivenBody(const nodes::PathFollowerNode& node) {
    const BodyId body = GadgetServices::bodyOf(*node.entity);
    if (world().exists(body) && world().type(body) != BodyType::Kinematic)
        world().setType(body, BodyType::Kinematic);
    return body;
}

void place(const nodes::PathFollowerNode& node, Vec2 point) {
    const BodyId body = drivenBody(node);
    if (world().exists(body)) {
        world().setVelocity(body, {0, 0});
        world().setPosition(body, point);
    } else {
        node.transform->x = point.x;
        node.transform->y = point.y;
    }
}

// Holds a body still for the frame; a sprite needs nothing.
void hold(const nodes::PathFollowerNode& node) {
    const BodyId body = GadgetServices::bodyOf(*node.entity);
    if (world().exists(body)) world().setVelocity(body, {0, 0});
}

}  // namespace

void PathFollowerSystem::nodeAdded(const NodePtr& node) {
    PathFollower& follower = *node->pathFollower;
    const int32_t count = countOf(follower);
    follower.forward = true;
    follower.curPoint = 0;
    follower.nextPoint = count >= 2 ? 1 : 0;
    if (count >= 1) place(*node, waypoint(follower, 0));
    nodes::PathFollowerNode* const target = node.get();
    follower.switchSignal.add(
        this, [target](const EntityPtr&, const std::string& command) { switchHandler(*target, command); });
}

void PathFollowerSystem::nodeRemoved(const NodePtr& node) {
    node->pathFollower->switchSignal.remove(this);
}

void PathFollowerSystem::update(double) {
    if (!nodes) return;
    for (const NodePtr& node : *nodes) {
        const PathFollower& follower = *node->pathFollower;
        if (follower.bEnabled && countOf(follower) >= 2) follow(*node);
    }
}

void PathFollowerSystem::follow(nodes::PathFollowerNode& node) {
    PathFollower& f = *node.pathFollower;
    const int32_t last = countOf(f) - 1;
    // A path shortened under a running follower leaves it no segment to follow.
    if (f.curPoint < 0 || f.curPoint > last || f.nextPoint < 0 || f.nextPoint > last) return hold(node);
    // No distance to spend (a speed of 0 or below, or not a number): the follower stays where it is.
    double d = f.speed;
    if (!(d > 0) || !std::isfinite(d)) return hold(node);
    const Vec2 from{node.transform->x, node.transform->y};
    // The follower does not move within the frame, so on a loop or ping-pong path the waypoints come round
    // again with the same cost after one round of passes: whole rounds are dropped, and a round that costs
    // nothing (every waypoint at the follower) leaves it where it is.
    const int round = f.bLoop ? last + 1 : 2 * last;
    int passes = 0;
    double roundCost = 0;
    while (f.nextPoint != f.curPoint) {
        const Vec2 target = waypoint(f, f.nextPoint);
        const Vec2 v{target.x - from.x, target.y - from.y};
        const double length = std::hypot(v.x, v.y);
        if (!(d > length)) {
            // Arrives on or short of the waypoint.
            const double scale = length > 0 ? d / length : 0;
            const Vec2 m{v.x * scale, v.y * scale};
            const BodyId body = drivenBody(node);
            if (world().exists(body)) {
                world().setVelocity(body,
                                    {m.x / brenvale::BrenApp::timeStep, m.y / brenvale::BrenApp::timeStep});
            } else {
                node.transform->x += m.x;
                node.transform->y += m.y;
            }
            return;
        }
        d -= length;
        f.curPoint = f.nextPoint;
        const bool atEnd = f.forward ? f.curPoint == last : f.curPoint == 0;
        if (atEnd && f.bLoop) {
            f.nextPoint = f.forward ? 0 : last;
        } else if (atEnd && !f.bRepeat) {
            place(node, waypoint(f, f.curPoint));
            f.nextPoint = f.curPoint;
            f.bEnabled = false;
            return;
        } else {
            if (atEnd) f.forward = f.curPoint == 0;
            f.nextPoint = f.forward ? f.curPoint + 1 : f.curPoint - 1;
        }
        if (!f.bLoop && !f.bRepeat) continue;
        roundCost += length;
        if (++passes % round != 0) continue;
        if (!(roundCost > 0)) return hold(node);
        d = std::fmod(d, roundCost);
        roundCost = 0;
    }
}

void PathFollowerSystem::switchHandler(nodes::PathFollowerNode& node, const std::string& command) {
    PathFollower& f = *node.pathFollower;
    if (command == brenvale::components::switchCommand::onOff) {
        f.bEnabled = !f.bEnabled;
        // A moving body stops at once; switched on again it gets its velocity back next frame.
        hold(node);
    } else if (command == brenvale::components::switchCommand::directional) {
        f.bEnabled = true;
        if (countOf(f) < 2) return;
        if (!f.bRepeat && !f.bLoop && f.nextPoint == f.curPoint) {
            f.forward = f.curPoint == 0;
            f.nextPoint = f.forward ? 1 : f.curPoint - 1;
        } else {
            f.forward = !f.forward;
            std::swap(f.curPoint, f.nextPoint);
        }
    }
}

}  // namespace game::systems::custom
