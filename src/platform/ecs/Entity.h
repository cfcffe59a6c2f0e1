#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ecs/Signal.h"
#include "platform/reflect/ClassInfo.h"
#include "platform/reflect/Object.h"

namespace platform::ecs {

using platform::reflect::ClassInfo;
using platform::reflect::Object;

// A reflected class with its own class record: its components are found by exact class.
template <class T>
concept Component = std::derived_from<T, Object> && requires {
    { T::staticClass() } -> std::same_as<const ClassInfo&>;
};

// A named bag of components, at most one per exact class, kept in the order they were added
// (documents are written in that order). Held as std::shared_ptr: signals pass the entity on.
class Entity : public std::enable_shared_from_this<Entity> {
public:
    using ComponentPtr = std::shared_ptr<Object>;
    // (entity, class of the component)
    using ComponentSignal = Signal<std::shared_ptr<Entity>, const ClassInfo*>;

    // Stamped from the start, so that a new entity at a freed one's address is never taken for it.
    explicit Entity(std::string name = {}) : name(std::move(name)) { stamp(); }
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    // A component of a class the entity already holds takes the old one's place in the order;
    // the old one is reported removed, then the new one added.
    void add(ComponentPtr component);
    // The removed component, or nullptr when the entity holds none of that class.
    ComponentPtr remove(const ClassInfo& cls);
    template <Component T>
    std::shared_ptr<T> remove() {
        return std::static_pointer_cast<T>(remove(T::staticClass()));
    }

    ComponentPtr get(const ClassInfo& cls) const;
    template <Component T>
    std::shared_ptr<T> get() const {
        return std::static_pointer_cast<T>(get(T::staticClass()));
    }
    // The component without taking a share, for per-contact and per-frame paths. The pointer is only good
    // until something may change the entity: hold get()'s share across any call that could.
    Object* find(const ClassInfo& cls) const;
    template <Component T>
    T* find() const {
        return static_cast<T*>(find(T::staticClass()));
    }
    bool has(const ClassInfo& cls) const { return find(cls) != nullptr; }
    template <Component T>
    bool has() const {
        return has(T::staticClass());
    }

    const std::vector<ComponentPtr>& components() const { return components_; }
    std::size_t numComponents() const { return components_.size(); }
    // Stamped at construction and anew, unique across all entities, whenever a component is added,
    // replaced or removed: one entity under one stamp always holds the same components.
    std::uint64_t revision() const { return revision_; }
    // The newest stamp of any entity: while it stays the same, no entity was made and none changed its
    // components.
    static std::uint64_t lastStamp() { return lastStamp_.load(std::memory_order_relaxed); }

    std::string name;
    ComponentSignal componentAdded;
    ComponentSignal componentRemoved;

private:
    std::size_t indexOf(const ClassInfo& cls) const;  // numComponents() when absent
    void stamp();

    std::vector<ComponentPtr> components_;
    // The class of each component, in the same order: a lookup scans these few pointers instead of asking
    // each component for its class through a virtual call.
    std::vector<const ClassInfo*> classes_;
    std::uint64_t revision_ = 0;
    // One counter for all entities, so a new entity that reuses a freed one's address never takes up
    // its stamps.
    inline static std::atomic<std::uint64_t> lastStamp_{0};
};

// One component lookup remembered for per-contact and per-frame paths: asked again of the same entity
// under the same revision it answers without a search, and while no entity at all has changed, without
// even reading the entity. Its pointer is good as long as find()'s would be.
template <Component T>
class CachedComponent {
public:
    T* find(const Entity& entity) {
        const std::uint64_t last = Entity::lastStamp();
        if (&entity == entity_ && last == seen_) return component_;
        if (&entity != entity_ || entity.revision() != revision_) {
            entity_ = &entity;
            revision_ = entity.revision();
            component_ = entity.find<T>();
        }
        seen_ = last;
        return component_;
    }

private:
    const Entity* entity_ = nullptr;
    std::uint64_t revision_ = 0;
    std::uint64_t seen_ = 0;  // the newest stamp when last checked
    T* component_ = nullptr;
};

}  // namespace platform::ecs
