/*
 * Runs spatial queries against one shared physics world and turns the bodies they find into
 * entities for a callback. A callback query asks the world for a body list, copies it into a
 * HeldResult and then looks up each body's entity from its user data. The copy is needed because a
 * query inside the callback overwrites the world's own list. The copies sit in a file-wide stack
 * of lists indexed by nesting depth, so held results must end in the reverse order of their
 * creation.
 */
#include "brenvale/utils/PhysicsOperations.h"

#include <deque>
#include <iostream>

#include "brenvale/utils/EntityLabel.h"

namespace brenvale::utils {

using platform::physics::Vec2;
using platform::physics::World;

namespace {

// A body's data is its entity, alive while the body is (bodyData).
void noticeOnStderr(std::uint64_t data, const std::string& what) {
    const platform::ecs::Entity* entity = PhysicsOperations::entityFromData(data);
    std::cerr << "physics: " << (entity ? entityLabel(*entity) : std::string("a body")) << ": " << what
              << '\n';
}

}  // namespace

World& PhysicsOperations::getWorld() {
    static World world(noticeOnStderr);
    return world;
}

const std::vector<PhysicsOperations::BodyId>& PhysicsOperations::bodiesInAABB(double x1, double y1, double x2,
                                                                              double y2) {
    // The corners are regrouped as (x1, y2) and (x2, y1), because callers pass y1 as the larger y:
    // 0, 10, 5, 2 becomes (0, 2) to (5, 10).
    return getWorld().queryBox(Vec2{x1, y2}, Vec2{x2, y1});
}

const std::vector<PhysicsOperations::BodyId>& PhysicsOperations::bodiesInPoint(double x, double y) {
    return getWorld().queryPoint(Vec2{x, y});
}

void PhysicsOperations::queryPoint(double x, double y, const EntityCallback& callback, bool firstOnly) {
    run(bodiesInPoint(x, y), callback, firstOnly);
}

void PhysicsOperations::queryAABB(double x1, double y1, double x2, double y2, const EntityCallback& callback,
                                  bool firstOnly) {
    run(bodiesInAABB(x1, y1, x2, y2), callback, firstOnly);
}

void PhysicsOperations::run(const std::vector<BodyId>& found, const EntityCallback& callback,
                            bool firstOnly) {
    if (!callback || found.empty()) return;
    // A callback may well run a query of its own.
    const HeldResult held(found, firstOnly);
    // The entity is looked up just before its callback, so a body destroyed by an earlier callback
    // yields nullptr and is passed over.
    for (const BodyId body : held.bodies())
        if (const EntityPtr entity = entityOf(body)) callback(entity);
}

namespace {

std::deque<std::vector<PhysicsOperations::BodyId>> heldLists;  // a deque: its lists never move
std::size_t heldDepth = 0;

}  // namespace

PhysicsOperations::HeldResult::HeldResult(const std::vector<BodyId>& found, bool firstOnly) {
    if (heldDepth == heldLists.size()) heldLists.emplace_back();
    bodies_ = &heldLists[heldDepth];
    bodies_->assign(found.begin(), firstOnly && !found.empty() ? found.begin() + 1 : found.end());
    // Raised last: if growing or filling the list throws, no destructor runs to lower the depth
    // again. An outer result uses list 0, and one made inside its callback uses list 1.
    ++heldDepth;
}

PhysicsOperations::HeldResult::~HeldResult() {
    --heldDepth;
}

bool PhysicsOperations::destroyBody(BodyId body) {
    return getWorld().removeBody(body);
}

platform::ecs::Entity* PhysicsOperations::entityPointerOf(BodyId body) {
    return entityFromData(getWorld().userData(body));
}

PhysicsOperations::EntityPtr PhysicsOperations::entityOf(BodyId body) {
    platform::ecs::Entity* entity = entityPointerOf(body);
    // shared_from_this needs an entity already owned by a shared_ptr; otherwise it throws
    // std::bad_weak_ptr.
    return entity == nullptr ? nullptr : entity->shared_from_this();
}

}  // namespace brenvale::utils
