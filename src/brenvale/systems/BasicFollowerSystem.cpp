#include "brenvale/systems/BasicFollowerSystem.h"

#include "brenvale/BrenApp.h"
#include "brenvale/components/RigidBody.h"
#include "brenvale/utils/PhysicsOperations.h"
#include "platform/ecs/Engine.h"

namespace brenvale::systems {

using components::RigidBody;
using components::Transform;

namespace {

// The follower's own body, if it has one in the world.
const RigidBody* bodyOf(const platform::ecs::Entity& entity) {
    const auto body = entity.get<RigidBody>();
    return body && body->hasBody() ? body.get() : nullptr;
}

}  // namespace

void BasicFollowerSystem::addToEngine(platform::ecs::Engine& engine) {
    SubscribingSystem::addToEngine(engine);
    targets_ = engine.getNodeList<node::EditorPropertiesNode>();
    targets_->nodeRemoved.add(this, &BasicFollowerSystem::onTargetRemoved);
    BrenApp::tweens.delayedCall(platform::tween::Target(this, alive_), BrenApp::timeStep,
                                [this] { linkFollowers(); });
}

void BasicFollowerSystem::removeFromEngine(platform::ecs::Engine& engine) {
    BrenApp::tweens.killTweensOf(this);
    targets_->nodeRemoved.remove(this, &BasicFollowerSystem::onTargetRemoved);
    SubscribingSystem::removeFromEngine(engine);
    targets_.reset();
}

void BasicFollowerSystem::update(double) {
    for (const NodePtr follower : *nodes) {
        components::BasicFollower& settings = *follower->basicFollower;
        const auto target = settings.entity.lock();
        if (!target) continue;
        const auto from = target->get<Transform>();
        if (!from) continue;
        Transform& to = *follower->transform;
        if (!settings.ignoreX) to.x = from->x + settings.offsetX;
        if (!settings.ignoreY) to.y = from->y + settings.offsetY;
        // Contacts happen where the follower is drawn.
        if (const RigidBody* body = bodyOf(*follower->entity))
            utils::PhysicsOperations::getWorld().setPosition(body->body, {to.x, to.y});
    }
}

void BasicFollowerSystem::linkFollowers() {
    for (const NodePtr follower : *nodes) {
        components::BasicFollower& settings = *follower->basicFollower;
        if (settings.followId.empty()) continue;
        for (const TargetPtr target : *targets_) {
            if (target->editorProperties->id != settings.followId) continue;
            settings.entity = target->entity;
            // Forces and contacts no longer move it: only the follower does.
            if (const RigidBody* body = bodyOf(*follower->entity))
                utils::PhysicsOperations::getWorld().setType(body->body,
                                                             platform::physics::BodyType::Kinematic);
            break;
        }
    }
}

void BasicFollowerSystem::nodeRemoved(const NodePtr& follower) {
    // A follower that comes back (from its pool) must not follow a target it was linked to before.
    follower->basicFollower->entity.reset();
}

void BasicFollowerSystem::onTargetRemoved(TargetPtr target) {
    const std::string& id = target->editorProperties->id;
    for (const NodePtr follower : *nodes) {
        components::BasicFollower& settings = *follower->basicFollower;
        // The id may have changed since the link: the linked entity itself counts as well.
        if (settings.followId == id || settings.entity.lock() == target->entity) settings.entity.reset();
    }
}

}  // namespace brenvale::systems
