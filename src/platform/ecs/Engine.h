#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/ecs/Entity.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/ecs/NodeList.h"
#include "platform/ecs/Signal.h"
#include "platform/ecs/System.h"

namespace platform::ecs {

// Holds the entities (in the order added), one node list per node type asked for, and the
// systems in update order. Changes to an entity's components reach every list at once.
class Engine {
public:
    using EntityPtr = std::shared_ptr<Entity>;
    using SystemPtr = std::shared_ptr<System>;

    Engine() = default;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // Entities. Adding an entity that is in the engine does nothing. The node lists learn of a
    // new entity in the order they were made. Removal costs the same wherever the entity stands:
    // it leaves a hole, and the holes are closed together once they are as many as the entities.
    void addEntity(const EntityPtr& entity);
    void removeEntity(const EntityPtr& entity);
    void removeAllEntities();
    bool contains(const EntityPtr& entity) const { return entity && members_.contains(entity.get()); }
    bool contains(const Entity& entity) const { return members_.contains(&entity); }
    // In the order added. Not to be walked while entities are added or removed.
    const std::vector<EntityPtr>& entities() const;
    std::size_t numEntities() const { return members_.size(); }
    EntityPtr firstEntity() const;
    // The first entity of that name, or nullptr.
    EntityPtr getEntityByName(std::string_view name) const;

    // The list of a node type, made and filled from the current entities at the first ask.
    template <NodeType N>
    std::shared_ptr<NodeList<N>> getNodeList() {
        const std::type_index type(typeid(N));
        if (auto found = findList(type)) return std::static_pointer_cast<NodeList<N>>(found);
        auto list = std::make_shared<NodeList<N>>();
        lists_.push_back({type, list});
        // Nobody listens yet: no re-entry. The holes of removed entities are passed over.
        for (const auto& e : entities_)
            if (e) feed(*list, e);
        return list;
    }
    // Reports every node of the list as removed, then forgets the list; holders of the list
    // keep an empty list that no longer changes.
    template <NodeType N>
    void releaseNodeList() {
        releaseList(std::type_index(typeid(N)));
    }

    // Systems. A system can be in one engine at a time.
    void addSystem(const SystemPtr& system, int priority);
    void removeSystem(const SystemPtr& system);
    // Removes every system in update order.
    void removeAllSystems();
    // The system of exactly that class, or nullptr.
    template <class T>
    std::shared_ptr<T> getSystem() const {
        for (const auto& s : systems_) {
            const System& system = *s;
            if (typeid(system) == typeid(T)) return std::static_pointer_cast<T>(s);
        }
        return nullptr;
    }
    // In update order: ascending priority, equal priorities in the order added.
    const std::vector<SystemPtr>& systems() const { return systems_; }

    // Updates every system in order, then dispatches updateComplete. A system removed during
    // the update is not updated again in it; a system added during it waits for the next one.
    void update(double time);
    bool updating() const { return updating_; }

    Signal<EntityPtr> entityAdded;
    Signal<EntityPtr> entityRemoved;
    Signal<> updateComplete;

private:
    struct ListEntry {
        std::type_index type;
        std::shared_ptr<NodeListBase> list;  // nullptr: released during a walk over the lists
    };
    class ListWalk;

    static void feed(NodeListBase& list, const EntityPtr& entity) { list.entityAdded(entity); }
    std::shared_ptr<NodeListBase> findList(std::type_index type) const;
    void releaseList(std::type_index type);
    // Calls `tell` on every list while `stillValid` holds; lists made meanwhile are told too.
    template <class Tell, class Valid>
    void tellLists(Tell tell, Valid stillValid);

    void onComponentAdded(EntityPtr entity, const ClassInfo* cls);
    void onComponentRemoved(EntityPtr entity, const ClassInfo* cls);

    void closeHoles() const;

    // In the order added, nullptr where an entity was removed. members_ gives each entity's place
    // as base_ + its index. Mutable: reading the list closes its holes first.
    mutable std::vector<EntityPtr> entities_;
    mutable EntityIndex members_;
    mutable std::size_t base_ = 0;
    mutable std::size_t holes_ = 0;
    mutable std::size_t first_ = 0;  // no entity stands before this index
    std::vector<ListEntry> lists_;
    int listWalks_ = 0;
    bool listHoles_ = false;
    std::vector<SystemPtr> systems_;
    std::vector<SystemPtr> updateOrder_;  // reused: an update allocates nothing
    std::uint64_t nextSerial_ = 1;
    bool updating_ = false;
};

}  // namespace platform::ecs
