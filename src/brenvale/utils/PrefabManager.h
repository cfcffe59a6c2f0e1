#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "platform/ecs/Entity.h"
#include "platform/ecs/Signal.h"

namespace brenvale::utils {

// The game's prefabs: template entities read from the prefab document, and per template a
// pool of ready instances. Game code takes instances with getFromPool and adds them to the
// engine itself; whatever leaves the engine goes through backToPool, which resets it to its
// template and stacks it for reuse. Works on the engine of BrenApp.
class PrefabManager {
public:
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;
    using Progress = std::function<void(std::size_t built, std::size_t total)>;
    using Callback = std::function<void()>;

    // Slots 0 to lastID hold the ready instances (out of the engine, bInPool true); the
    // slots above are free.
    struct Pool {
        std::string prefab;
        int32_t lastID = -1;
        std::vector<EntityPtr> entities;
    };

    static constexpr std::string_view documentPath = "config/prefabs.xml";

    PrefabManager() = default;
    ~PrefabManager();
    PrefabManager(const PrefabManager&) = delete;
    PrefabManager& operator=(const PrefabManager&) = delete;

    // Reads the embedded prefab document (an empty one when the program has none), keeps
    // it in BrenApp's xmls under "prefabs", drops every template and pool, then builds one
    // template with its precached instances on each dispatch of frame, reporting progress
    // after each. onDone runs on the dispatch after the last template was built. A prefab
    // element that cannot be built is skipped with a line on standard error. The frame
    // signal must outlive the loading (or the manager).
    void init(platform::ecs::Signal<>& frame, Progress progress, Callback onDone);
    void init(std::string_view documentText, platform::ecs::Signal<>& frame, Progress progress,
              Callback onDone);
    bool loading() const { return frame_ != nullptr; }

    // The most recently stacked instance of the prefab, or a fresh copy of its template
    // when none is ready; nullptr for a name without template. Not added to the engine.
    EntityPtr getFromPool(const std::string& name);
    // Takes the entity out of the engine; a prefab instance is reset to its template and
    // stacked. An entity that is not in the engine is left alone.
    void backToPool(const EntityPtr& entity);
    // For an instance taken with getFromPool that never joined the engine: resets and
    // stacks it as backToPool would.
    void returnUnused(const EntityPtr& entity);

    // New components of the same classes with fields copied through the codecs, and new
    // script objects with copied fields.
    EntityPtr copy(const platform::ecs::Entity& entity) const;
    // copy of the named template; throws std::out_of_range for a name without template.
    EntityPtr clone(const std::string& name) const;
    // ---- Editing (PrefabEditing.cpp) ----
    // The prefab document of every template: prefabs by name, in each the Prefab element first,
    // then the other components by class name without package.
    std::shared_ptr<pugi::xml_document> serialize() const;
    // Stores a copy of the entity, which must hold a Prefab, as the template of that name.
    void write(const platform::ecs::Entity& entity, const std::string& name, int32_t precache);
    // Makes the entity the template of that name (an instance of it from now on) and saves.
    void rewrite(platform::ecs::Entity& entity, const std::string& name, int32_t precache);
    void remove(const std::string& name);
    // Hands the prefab document to the save facility as "config/prefabs.xml"; once saved, every
    // resource is built anew and the scene comes back in the editor.
    void save();

    // Drops the entity's Prefab when the entity lacks a component class of its template: the
    // entity then counts as a plain one. Extra components keep it an instance.
    void invalidate(platform::ecs::Entity& entity) const;
    // The first entity in the engine whose Prefab has that name, or nullptr.
    EntityPtr getPrefabOnStage(const std::string& name) const;

    const std::map<std::string, EntityPtr>& gamePrefabs() const { return gamePrefabs_; }
    // The template of that name, or nullptr.
    EntityPtr templateOf(const std::string& name) const;
    const std::map<std::string, Pool>& pool() const { return pool_; }

private:
    void onFrame();
    void stopLoading();
    void buildTemplate(const pugi::xml_node& element);
    // Steps of a return once the entity is out of the engine.
    void restack(const EntityPtr& entity);
    void rebuildFrom(const platform::ecs::Entity& templ, platform::ecs::Entity& entity) const;
    void resetTo(const platform::ecs::Entity& templ, platform::ecs::Entity& entity) const;

    std::map<std::string, EntityPtr> gamePrefabs_;
    std::map<std::string, Pool> pool_;

    std::shared_ptr<pugi::xml_document> document_;
    std::vector<pugi::xml_node> prefabsArray_;
    std::size_t curPrefab_ = 0;
    platform::ecs::Signal<>* frame_ = nullptr;
    Progress progress_;
    Callback initCallback_;
};

}  // namespace brenvale::utils
