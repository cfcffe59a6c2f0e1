#include "platform/ecs/Entity.h"

#include <algorithm>
#include <stdexcept>

namespace platform::ecs {

std::vector<Entity::ComponentPtr>::const_iterator Entity::find(const ClassInfo& cls) const {
    return std::find_if(components_.begin(), components_.end(),
                        [&](const ComponentPtr& c) { return &c->classInfo() == &cls; });
}

void Entity::add(ComponentPtr component) {
    if (!component) throw std::invalid_argument("Entity::add: no component");
    const ClassInfo* cls = &component->classInfo();
    const std::shared_ptr<Entity> self = weak_from_this().lock();
    const auto it = find(*cls);
    if (it == components_.end()) {
        components_.push_back(component);
        componentAdded.dispatch(self, cls);
        return;
    }
    if (*it == component) return;
    // Keep the old component alive until its removal has been reported.
    const ComponentPtr old = std::exchange(components_[it - components_.begin()], component);
    componentRemoved.dispatch(self, cls);
    // A removal listener may already have changed this slot again; then the addition is stale.
    if (get(*cls) == component) componentAdded.dispatch(self, cls);
}

Entity::ComponentPtr Entity::remove(const ClassInfo& cls) {
    const auto it = find(cls);
    if (it == components_.end()) return nullptr;
    ComponentPtr removed = *it;
    components_.erase(it);
    componentRemoved.dispatch(weak_from_this().lock(), &cls);
    return removed;
}

Entity::ComponentPtr Entity::get(const ClassInfo& cls) const {
    const auto it = find(cls);
    return it == components_.end() ? nullptr : *it;
}

}  // namespace platform::ecs
