/*
 * Stores components and their classes in two parallel lists, so an index found by class serves
 * both. Each change finishes the lists and takes a new stamp before it signals, so listeners and
 * cached lookups see the new state.
 */
#include "platform/ecs/Entity.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace platform::ecs {

// With the counter at 7, fetch_add returns 7 and both the counter and this revision become 8.
void Entity::stamp() {
    revision_ = lastStamp_.fetch_add(1, std::memory_order_relaxed) + 1;
}

std::size_t Entity::indexOf(const ClassInfo& cls) const {
    return static_cast<std::size_t>(std::find(classes_.begin(), classes_.end(), &cls) - classes_.begin());
}

void Entity::add(ComponentPtr component) {
    if (!component) throw std::invalid_argument("Entity::add: no component");
    const ClassInfo* cls = &component->classInfo();
    // Holds the entity through the dispatches, even if a listener drops the last other share. It
    // is null for an entity not owned by a shared_ptr.
    const std::shared_ptr<Entity> self = weak_from_this().lock();
    const std::size_t index = indexOf(*cls);
    if (index == components_.size()) {
        classes_.push_back(cls);
        try {
            components_.push_back(component);
        } catch (...) {
            classes_.pop_back();  // the two lists never differ in length
            throw;
        }
        stamp();
        componentAdded.dispatch(self, cls);
        return;
    }
    if (components_[index] == component) return;
    // Keep the old component alive until its removal has been reported.
    const ComponentPtr old = std::exchange(components_[index], component);
    // One stamp covers the whole replacement: the new component is already in place when the old
    // one is reported removed.
    stamp();
    componentRemoved.dispatch(self, cls);
    // A removal listener may already have changed this slot again; then the addition is stale.
    if (find(*cls) == component.get()) componentAdded.dispatch(self, cls);
}

Entity::ComponentPtr Entity::remove(const ClassInfo& cls) {
    const std::size_t index = indexOf(cls);
    if (index == components_.size()) return nullptr;
    // Moved out before the erase, so the component lives through the dispatch and passes to the
    // caller.
    ComponentPtr removed = std::move(components_[index]);
    components_.erase(components_.begin() + static_cast<std::ptrdiff_t>(index));
    classes_.erase(classes_.begin() + static_cast<std::ptrdiff_t>(index));
    stamp();
    componentRemoved.dispatch(weak_from_this().lock(), &cls);
    return removed;
}

Entity::ComponentPtr Entity::get(const ClassInfo& cls) const {
    const std::size_t index = indexOf(cls);
    return index == components_.size() ? nullptr : components_[index];
}

Object* Entity::find(const ClassInfo& cls) const {
    const std::size_t index = indexOf(cls);
    return index == components_.size() ? nullptr : components_[index].get();
}

}  // namespace platform::ecs
