/*
 * Builds template entities from XML one element per frame, then lends out copies of them and takes
 * them back for reuse. Loading fills a template map and a pool map under the same prefab names.
 * Taking an instance pops the top of its pool's stack or copies the template. A return first takes
 * the entity out of the engine, then brings its components back to the template's state and pushes
 * it on the stack. The Prefab component carries the name that links an instance to its template,
 * and a flag that keeps it from being stacked twice.
 */
#include "brenvale/utils/PrefabManager.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>

#include "brenvale/BrenApp.h"
#include "brenvale/components/Behaviour.h"
#include "brenvale/components/Prefab.h"
#include "brenvale/node/PrefabNode.h"
#include "brenvale/scripts/MonoBehaviour.h"
#include "brenvale/utils/ComponentFields.h"
#include "brenvale/utils/XMLOperations.h"
#include "platform/ecs/Engine.h"
#include "platform/host/EmbeddedFiles.h"

namespace brenvale::utils {

using components::Behaviour;
using components::Prefab;
using platform::ecs::Entity;
using platform::reflect::ClassInfo;
namespace fields = ComponentFields;

namespace {

// Equal counts are checked first, so finding each class of a in b is enough and component order
// does not matter.
bool sameClasses(const Entity& a, const Entity& b) {
    if (a.numComponents() != b.numComponents()) return false;
    return std::all_of(a.components().begin(), a.components().end(),
                       [&](const auto& c) { return b.has(c->classInfo()); });
}

}  // namespace

PrefabManager::~PrefabManager() {
    // The signal was given this object's address, so the listener must go before the object does.
    stopLoading();
}

void PrefabManager::init(platform::ecs::Signal<>& frame, Progress progress, Callback onDone) {
    const auto text = platform::host::EmbeddedFiles::find(documentPath);
    // Without an embedded document the text is empty: no elements are queued, and the first
    // dispatch goes straight to onDone.
    init(text.value_or(std::string_view{}), frame, std::move(progress), std::move(onDone));
}

void PrefabManager::init(std::string_view documentText, platform::ecs::Signal<>& frame, Progress progress,
                         Callback onDone) {
    // A second init during loading must first unhook the listener from the earlier signal, because
    // frame_ is about to be overwritten.
    stopLoading();
    document_ = std::make_shared<pugi::xml_document>();
    // A parse failure is only reported; loading goes on with whatever elements the document then
    // holds.
    if (!documentText.empty() && !XMLOperations::parse(documentText, *document_))
        std::cerr << "prefabs: the prefab document does not parse\n";
    BrenApp::xmls["prefabs"] = document_;

    pool_.clear();
    gamePrefabs_.clear();
    prefabsArray_.clear();
    // Comments and loose text between elements are left out, so they take no frame and do not
    // count in the progress total. The stored nodes are handles into document_, which must stay
    // alive while they are used.
    for (const pugi::xml_node& element : document_->document_element().children())
        if (element.type() == pugi::node_element) prefabsArray_.push_back(element);
    curPrefab_ = 0;
    progress_ = std::move(progress);
    initCallback_ = std::move(onDone);
    frame_ = &frame;
    frame.add(this, &PrefabManager::onFrame);
}

void PrefabManager::stopLoading() {
    // onFrame reaches this from inside a dispatch, so the signal has to allow a listener to remove
    // itself while it runs.
    if (frame_) frame_->remove(this, &PrefabManager::onFrame);
    frame_ = nullptr;
}

void PrefabManager::onFrame() {
    // With two elements, the first dispatch reports 1 of 2, the second 2 of 2, and the third
    // finishes the loading.
    if (curPrefab_ < prefabsArray_.size()) {
        buildTemplate(prefabsArray_[curPrefab_]);
        ++curPrefab_;
        if (progress_) progress_(curPrefab_, prefabsArray_.size());
        return;
    }
    prefabsArray_.clear();
    stopLoading();
    progress_ = nullptr;
    // Moved to a local first, so that onDone may call init again and store a new callback without
    // replacing the one being run. By now loading() is already false.
    const Callback done = std::move(initCallback_);
    initCallback_ = nullptr;
    if (done) done();
}

// One element per frame: an element that cannot be built is skipped, so that loading
// always ends and never throws out of the frame.
void PrefabManager::buildTemplate(const pugi::xml_node& element) {
    auto templ = std::make_shared<Entity>();
    try {
        for (const pugi::xml_node& c : element.children())
            if (c.type() == pugi::node_element) templ->add(fields::buildComponent(c));
    } catch (const std::exception& e) {
        // The index counts from zero, since curPrefab_ is raised after this method returns.
        std::cerr << "prefabs: element " << curPrefab_ << " skipped: " << e.what() << '\n';
        return;
    }
    const auto prefab = templ->get<Prefab>();
    if (!prefab || prefab->name.empty()) {
        std::cerr << "prefabs: element " << curPrefab_ << " skipped: it names no prefab\n";
        return;
    }
    // A negative count would leave lastID below -1 and the next return outside the list.
    const int32_t precache = std::max<int32_t>(prefab->precache, 0);
    gamePrefabs_[prefab->name] = templ;
    // A later element with the same name replaces both template and pool. A precache of 3 gives
    // lastID 2 with slots 0 to 2 filled below; a precache of 0 gives -1, the empty stack.
    Pool& pool = pool_[prefab->name] = Pool{prefab->name, precache - 1, {}};
    pool.entities.reserve(static_cast<std::size_t>(precache));
    for (int32_t i = 0; i < precache; ++i) {
        EntityPtr instance = copy(*templ);
        // copy clears the flag, so it is set here for each instance that goes straight into the
        // pool.
        instance->get<Prefab>()->setInPool(true);
        pool.entities.push_back(std::move(instance));
    }
}

PrefabManager::EntityPtr PrefabManager::templateOf(const std::string& name) const {
    const auto it = gamePrefabs_.find(name);
    return it == gamePrefabs_.end() ? nullptr : it->second;
}

PrefabManager::EntityPtr PrefabManager::getFromPool(const std::string& name) {
    const EntityPtr templ = templateOf(name);
    if (!templ) return nullptr;
    // A template stored by the editing operations may have no pool yet; the lookup then creates an
    // empty one with lastID -1, which leads to the copy below.
    Pool& pool = pool_[name];
    if (pool.lastID < 0) return copy(*templ);
    // The slot is freed, so that an instance that is dropped later is not kept alive here.
    EntityPtr instance = std::move(pool.entities[static_cast<std::size_t>(pool.lastID--)]);
    instance->get<Prefab>()->setInPool(false);
    return instance;
}

void PrefabManager::backToPool(const EntityPtr& entity) {
    const auto& engine = BrenApp::engine;
    if (!entity || !engine || !engine->contains(entity)) return;
    const EntityPtr keep = entity;  // the caller's reference may be an engine slot
    // Removal comes before the reset, so the components are rewritten when the entity is already
    // out of the engine.
    engine->removeEntity(keep);
    restack(keep);
}

void PrefabManager::returnUnused(const EntityPtr& entity) {
    if (!entity) return;
    if (BrenApp::engine && BrenApp::engine->contains(entity)) return backToPool(entity);
    restack(entity);
}

void PrefabManager::restack(const EntityPtr& entity) {
    const auto prefab = entity->get<Prefab>();
    if (!prefab) return;
    const std::string name = prefab->name;
    const EntityPtr templ = templateOf(name);
    if (!templ) return;
    // Read before the reset, because rebuildFrom swaps the Prefab for a new one whose flag is
    // false.
    const bool wasInPool = prefab->bInPool();
    // Pairing components by class only works when both hold the same classes.
    if (sameClasses(*entity, *templ))
        resetTo(*templ, *entity);
    else
        rebuildFrom(*templ, *entity);
    if (wasInPool) return;  // already stacked: never twice
    // Fetched again instead of using the local prefab, which may be the old component that
    // rebuildFrom took out.
    entity->get<Prefab>()->setInPool(true);
    const auto it = pool_.find(name);
    if (it == pool_.end()) return;
    Pool& pool = it->second;
    // Slots freed by getFromPool are filled before the list grows. With three slots and lastID 1,
    // the entity goes into slot 2; with lastID 2 it is appended as slot 3. lastID stays below the
    // list size, so the new slot is at most one past the end.
    const auto slot = static_cast<std::size_t>(++pool.lastID);
    if (slot == pool.entities.size())
        pool.entities.push_back(entity);
    else
        pool.entities[slot] = entity;
}

// Replaces the components but keeps the Entity object, so pointers to the entity stay valid while
// pointers to its former components no longer lead to its current ones. A component for which
// copyComponent returns nothing is left out.
void PrefabManager::rebuildFrom(const Entity& templ, Entity& entity) const {
    while (entity.numComponents() > 0) entity.remove(entity.components().back()->classInfo());
    for (const auto& c : templ.components())
        if (auto fresh = fields::copyComponent(*c)) entity.add(std::move(fresh));
    if (const auto prefab = entity.get<Prefab>()) prefab->setInPool(false);
}

// Writes into the instance's own value objects, and keeps a script object whose key did
// not change. Components hold no signals of their own; a component that gets one must have
// its listeners cleared here, since an instance that comes back is a new logical object.
void PrefabManager::resetTo(const Entity& templ, Entity& entity) const {
    for (const auto& component : entity.components()) {
        const ClassInfo& cls = component->classInfo();
        // The Prefab is passed over, so the name and the pool flag survive the reset; restack
        // decides about the flag.
        if (&cls == &Prefab::staticClass()) continue;
        // Dereferenced below without a check: restack calls this method only after sameClasses has
        // confirmed that the template holds each class.
        const auto source = templ.get(cls);
        auto* behaviour = dynamic_cast<Behaviour*>(component.get());
        // Saved before resetFields, which can overwrite the key with the template's; afterwards a
        // change could not be noticed.
        const std::string earlierKey = behaviour ? behaviour->scriptKey() : "none";
        fields::resetFields(*source, *component);
        if (!behaviour || behaviour->scriptKey() == "none") continue;
        if (behaviour->scriptKey() != earlierKey || !behaviour->script_class())
            behaviour->setScriptClass(fields::tryCreateScript(behaviour->scriptKey()));
        // Script fields are copied after the script object has been settled, so a kept script and
        // a newly created one both get the template's values. If either side has no script object,
        // the copy is skipped.
        const Object* sourceScript = fields::scriptFields(static_cast<const Behaviour&>(*source));
        if (Object* script = fields::scriptFields(*behaviour); script && sourceScript)
            fields::copyFields(*sourceScript, *script);
    }
}

PrefabManager::EntityPtr PrefabManager::copy(const Entity& entity) const {
    auto out = std::make_shared<Entity>();
    for (const auto& c : entity.components())
        if (auto fresh = fields::copyComponent(*c)) out->add(std::move(fresh));
    // The source may itself be a pooled instance, and its copy belongs to no pool.
    if (const auto prefab = out->get<Prefab>()) prefab->setInPool(false);
    return out;
}

PrefabManager::EntityPtr PrefabManager::clone(const std::string& name) const {
    const EntityPtr templ = templateOf(name);
    if (!templ) throw std::out_of_range("no prefab named \"" + name + "\"");
    return copy(*templ);
}

void PrefabManager::invalidate(Entity& entity) const {
    const auto prefab = entity.get<Prefab>();
    if (!prefab) return;
    const EntityPtr templ = templateOf(prefab->name);
    if (!templ) return;
    for (const auto& c : templ->components()) {
        const ClassInfo& cls = c->classInfo();
        // The Prefab class is exempt because its presence was checked above. One missing class
        // settles the matter, so the search stops there.
        if (&cls != &Prefab::staticClass() && !entity.has(cls)) {
            entity.remove<Prefab>();
            return;
        }
    }
}

PrefabManager::EntityPtr PrefabManager::getPrefabOnStage(const std::string& name) const {
    if (!BrenApp::engine) return nullptr;
    for (const auto& node : *BrenApp::engine->getNodeList<node::PrefabNode>())
        if (node->prefab->name == name) return node->entity;
    return nullptr;
}

}  // namespace brenvale::utils
