#pragma once

#include <concepts>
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

    explicit Entity(std::string name = {}) : name(std::move(name)) {}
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
    bool has(const ClassInfo& cls) const { return find(cls) != components_.end(); }
    template <Component T>
    bool has() const {
        return has(T::staticClass());
    }

    const std::vector<ComponentPtr>& components() const { return components_; }
    std::size_t numComponents() const { return components_.size(); }

    std::string name;
    ComponentSignal componentAdded;
    ComponentSignal componentRemoved;

private:
    std::vector<ComponentPtr>::const_iterator find(const ClassInfo& cls) const;

    std::vector<ComponentPtr> components_;
};

}  // namespace platform::ecs
