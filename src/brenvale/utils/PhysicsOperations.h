#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ecs/Entity.h"
#include "platform/physics/World.h"

namespace brenvale::utils {

// The one physics world of the run and the queries for the bodies in a box or under a point.
// A body built for an entity carries that entity (bodyData); the result lists are the world's reused list,
// valid until the next query.
class PhysicsOperations {
public:
    using BodyId = platform::physics::BodyId;
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;
    using EntityCallback = std::function<void(const EntityPtr&)>;

    // Created on the first call with Chipmunk's defaults; kept across every state change.
    static platform::physics::World& getWorld();

    // The bodies with a shape overlapping the rectangle from x1 to x2 across and from y2 down to y1 (callers
    // pass left, bottom, right, top), each once, sensors included, tested on the exact shapes.
    static const std::vector<BodyId>& bodiesInAABB(double x1, double y1, double x2, double y2);
    // The bodies with a shape under the point; a point on an edge is outside.
    static const std::vector<BodyId>& bodiesInPoint(double x, double y);
    // The callback gets the entity of every body of the result that carries one, in the result's order;
    // with firstOnly only the first body is looked at. The callback may run queries of its own.
    static void queryPoint(double x, double y, const EntityCallback& callback, bool firstOnly = false);
    static void queryAABB(double x1, double y1, double x2, double y2, const EntityCallback& callback,
                          bool firstOnly = false);
    // Takes the body out of its world for good; false when it is already gone.
    static bool destroyBody(BodyId body);

    // A query's result kept while further queries run, which overwrite the world's list: one list
    // per nesting depth, reused by the next result held at that depth, so holding a result
    // allocates nothing once the lists have grown.
    class HeldResult {
    public:
        explicit HeldResult(const std::vector<BodyId>& found, bool firstOnly = false);
        ~HeldResult();
        HeldResult(const HeldResult&) = delete;
        HeldResult& operator=(const HeldResult&) = delete;
        const std::vector<BodyId>& bodies() const { return *bodies_; }

    private:
        std::vector<BodyId>* bodies_;
    };

    // The body's entity, or nullptr for a body that carries none (or is gone).
    static EntityPtr entityOf(BodyId body);
    static platform::ecs::Entity* entityPointerOf(BodyId body);
    // What a body stores to carry the entity. The entity must outlive the body: the body system removes the
    // body when the entity leaves the engine.
    // Inline: every contact turns its two bodies' data back into entities.
    static std::uint64_t bodyData(const platform::ecs::Entity& entity) {
        return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&entity));
    }
    static platform::ecs::Entity* entityFromData(std::uint64_t data) {
        return reinterpret_cast<platform::ecs::Entity*>(static_cast<std::uintptr_t>(data));
    }

private:
    static void run(const std::vector<BodyId>& found, const EntityCallback& callback, bool firstOnly);
};

}  // namespace brenvale::utils
