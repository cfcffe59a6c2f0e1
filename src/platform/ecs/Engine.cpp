/*
 * Keeps entities, node lists and systems in step. An entity's two component signals lead back
 * here, and the engine relays each change to the node lists, which make or drop nodes and signal
 * in turn. Handlers may call back into the engine meanwhile, so the records change before anyone
 * is told, and membership is checked again between calls. The node lists hear of an entity before
 * the listeners of entityAdded and entityRemoved do.
 */
#include "platform/ecs/Engine.h"

#include <algorithm>
#include <stdexcept>

namespace platform::ecs {

// Keeps released lists as holes while the lists are walked, and closes them after the
// outermost walk, so that a handler may make or release lists during a walk.
class Engine::ListWalk {
public:
    explicit ListWalk(Engine& engine) : engine_(engine) { ++engine_.listWalks_; }
    ~ListWalk() {
        // Walks nest when a handler starts another change; erasing before the outermost one ends
        // would shift entries under its index.
        if (--engine_.listWalks_ == 0 && engine_.listHoles_) {
            std::erase_if(engine_.lists_, [](const ListEntry& e) { return !e.list; });
            engine_.listHoles_ = false;
        }
    }
    ListWalk(const ListWalk&) = delete;
    ListWalk& operator=(const ListWalk&) = delete;

private:
    Engine& engine_;
};

Engine::~Engine() {
    // Entities may outlive the engine; they must not call back into it.
    for (const auto& e : entities_) {
        if (!e) continue;
        e->componentAdded.remove(this, &Engine::onComponentAdded);
        e->componentRemoved.remove(this, &Engine::onComponentRemoved);
    }
}

template <class Tell, class Valid>
void Engine::tellLists(Tell tell, Valid stillValid) {
    // Goes by index and reads the size anew, since a handler that asks for a new node type grows
    // lists_ and may move its storage. The copied pointer keeps a list alive if its own handler
    // releases it.
    const ListWalk walk(*this);
    for (std::size_t i = 0; i < lists_.size() && stillValid(); ++i)
        if (const std::shared_ptr<NodeListBase> list = lists_[i].list) tell(*list);
}

void Engine::addEntity(const EntityPtr& entity) {
    if (!entity) throw std::invalid_argument("Engine::addEntity: no entity");
    if (contains(entity)) return;
    const EntityPtr e = entity;
    // With base_ 3 and two slots in use, the entity gets place 5 and is later found at index 5 - 3
    // = 2.
    members_.emplace(e.get(), base_ + entities_.size());
    entities_.push_back(e);
    e->componentAdded.add(this, &Engine::onComponentAdded);
    e->componentRemoved.add(this, &Engine::onComponentRemoved);
    // A node-added handler may take the entity out again; the remaining lists then skip it.
    tellLists([&](NodeListBase& list) { list.entityAdded(e); }, [&] { return contains(e); });
    if (contains(e)) entityAdded.dispatch(e);
}

void Engine::removeEntity(const EntityPtr& entity) {
    if (!contains(entity)) return;
    // The caller's reference may be a slot of entities_ (entities().front()).
    const EntityPtr e = entity;
    const auto member = members_.find(e.get());
    entities_[member->second - base_] = nullptr;
    members_.erase(member);
    // From five entities without holes, the second removal leaves 2 holes against 3 entities and
    // waits; the third makes 3 against 2 and closes them.
    if (++holes_ >= members_.size()) closeHoles();
    e->componentAdded.remove(this, &Engine::onComponentAdded);
    e->componentRemoved.remove(this, &Engine::onComponentRemoved);
    tellLists([&](NodeListBase& list) { list.entityRemoved(*e); }, [&] { return !contains(e); });
    if (!contains(e)) entityRemoved.dispatch(e);
}

void Engine::removeAllEntities() {
    while (const EntityPtr e = firstEntity()) removeEntity(e);
}

const std::vector<Engine::EntityPtr>& Engine::entities() const {
    if (holes_ > 0) closeHoles();
    return entities_;
}

Engine::EntityPtr Engine::firstEntity() const {
    while (first_ < entities_.size() && !entities_[first_]) ++first_;
    return first_ < entities_.size() ? entities_[first_] : nullptr;
}

void Engine::closeHoles() const {
    // Called to move first_ past the leading holes. If places 10 to 13 stand at base_ 10 and the
    // first two are gone, holes_ and first_ are both 2; base_ becomes 12, and place 12 is now
    // index 0.
    firstEntity();
    if (holes_ == first_) {
        // Only holes before the first entity, as when a scene is torn down: the places move
        // without renumbering anyone.
        entities_.erase(entities_.begin(), entities_.begin() + static_cast<std::ptrdiff_t>(first_));
        base_ += first_;
    } else {
        std::erase(entities_, nullptr);
        base_ = 0;
        for (std::size_t i = 0; i < entities_.size(); ++i) members_[entities_[i].get()] = i;
    }
    holes_ = 0;
    first_ = 0;
}

Engine::EntityPtr Engine::getEntityByName(std::string_view name) const {
    for (const auto& e : entities_)
        if (e && e->name == name) return e;
    return nullptr;
}

void Engine::onComponentAdded(EntityPtr entity, const ClassInfo* cls) {
    tellLists([&](NodeListBase& list) { list.componentAdded(entity, *cls); },
              [&] { return contains(entity); });
}

void Engine::onComponentRemoved(EntityPtr entity, const ClassInfo* cls) {
    tellLists([&](NodeListBase& list) { list.componentRemoved(*entity, *cls); },
              [&] { return contains(entity); });
}

std::shared_ptr<NodeListBase> Engine::findList(std::type_index type) const {
    for (const auto& e : lists_)
        if (e.list && e.type == type) return e.list;
    return nullptr;
}

void Engine::releaseList(std::type_index type) {
    const auto it = std::find_if(lists_.begin(), lists_.end(),
                                 [&](const ListEntry& e) { return e.list && e.type == type; });
    if (it == lists_.end()) return;
    // Forgotten first, so that nothing feeds the list while it reports its nodes.
    const std::shared_ptr<NodeListBase> list = std::move(it->list);
    // During a walk the emptied entry stays: erasing entry 0 while the walk stands at 1 would move
    // entry 2 to 1, and the walk would step over it.
    if (listWalks_ > 0)
        listHoles_ = true;
    else
        lists_.erase(it);
    list->removeAll();
}

void Engine::addSystem(const SystemPtr& system, int priority) {
    if (!system) throw std::invalid_argument("Engine::addSystem: no system");
    if (system->engine_) throw std::logic_error("Engine::addSystem: the system is already in an engine");
    const SystemPtr s = system;
    s->priority_ = priority;
    s->engine_ = this;
    s->addSerial_ = nextSerial_++;
    // The first system of a greater priority: adding 5 to 1, 5, 5, 9 inserts before the 9.
    const auto at = std::upper_bound(systems_.begin(), systems_.end(), priority,
                                     [](int p, const SystemPtr& other) { return p < other->priority_; });
    systems_.insert(at, s);
    s->addToEngine(*this);
}

void Engine::removeSystem(const SystemPtr& system) {
    if (!system || system->engine_ != this) return;
    // removeAllSystems passes a slot of systems_, which the erase overwrites or destroys.
    const SystemPtr s = system;
    systems_.erase(std::find(systems_.begin(), systems_.end(), s));
    s->engine_ = nullptr;
    s->removeFromEngine(*this);
}

void Engine::removeAllSystems() {
    while (!systems_.empty()) removeSystem(systems_.front());
}

void Engine::update(double time) {
    // A nested update would refill updateOrder_ while the outer one walks it.
    if (updating_) throw std::logic_error("Engine::update: already updating");
    struct Updating {
        Engine& engine;
        // Runs also when a system throws, so the engine can be updated again.
        ~Updating() {
            engine.updating_ = false;
            engine.updateOrder_.clear();  // removed systems may die now
        }
    };
    updating_ = true;
    {
        const Updating scope{*this};
        updateOrder_.assign(systems_.begin(), systems_.end());
        // If this is 8, systems with serials up to 7 run; one removed and added back meanwhile
        // gets 8 or more and waits.
        const std::uint64_t firstAddedDuring = nextSerial_;
        for (const auto& s : updateOrder_)
            if (s->engine_ == this && s->addSerial_ < firstAddedDuring) s->update(time);
    }
    updateComplete.dispatch();
}

}  // namespace platform::ecs
