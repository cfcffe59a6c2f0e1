/*
 * Holds the process-wide registries of components, scripts, codecs and exclusions, and dispatches
 * value operations through them. Registration calls fill the tables, so they have to run before
 * the lookups that depend on them. The serialize, deserialize, copy, compare and set operations
 * each look up a codec by type key and fall back to a plain treatment of the value when there is
 * none. The remaining functions build sorted label lists for choosers, clone records and lists,
 * and take entities out of an engine by way of the prefab pools.
 */
#include "brenvale/utils/DataOperations.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "brenvale/BrenApp.h"
#include "brenvale/utils/PrefabManager.h"
#include "platform/ecs/Engine.h"
#include "platform/ecs/Entity.h"
#include "platform/reflect/ClassInfo.h"
#include "platform/reflect/ClassTable.h"

namespace brenvale::utils {

using views::valueEditors::ValueCodec;

namespace {

// Classes are held as plain pointers, so a registered ClassInfo must outlive its registration.
struct Registries {
    LabelDataList<const ClassInfo*> componentsLDS;
    std::map<std::string, const ClassInfo*> components;
    std::map<std::string, DataOperations::ComponentSystems> systems;
    // "none" is present from the start as a key without class, so code that creates scripts has to
    // check the mapped pointer as well as the key.
    std::map<std::string, const ClassInfo*> scripts{{"none", nullptr}};
    // Hashed: asked once for every attribute a document sets.
    std::unordered_map<std::string, ValueCodec, platform::reflect::TextHash, std::equal_to<>> codecs;
    std::set<std::string> excluded;
    // Both caches are filled per class on first request. Map nodes do not move, so the references
    // handed out survive later insertions.
    std::map<const ClassInfo*, std::map<std::string, std::string>> fieldTypes;
    std::map<const ClassInfo*, std::map<std::string, std::string>> fieldNames;
};

Registries& registries() {
    // Made on the first call, so registrations that run during static initialisation find it ready
    // whatever the order of the source files. Later changes to it take no lock.
    static Registries r;
    return r;
}

template <class T>
void sortByLabel(LabelDataList<T>& list) {
    // Stable, so items with equal labels keep the order in which they were listed.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a.label < b.label; });
}

}  // namespace

void DataOperations::addComponent(const std::string& key, const ClassInfo& cls, SystemFactory system,
                                  SystemFactory editingSystem) {
    platform::reflect::ClassTable::add(cls);
    auto& r = registries();
    // Registering a key again replaces its class and systems in the maps, while the list below
    // gains a second item.
    r.components[key] = &cls;
    r.componentsLDS.push_back({key, &cls});
    r.systems[key] = {std::move(system), std::move(editingSystem)};
}

void DataOperations::addScript(const std::string& key, const ClassInfo& cls) {
    platform::reflect::ClassTable::add(cls);
    registries().scripts[key] = &cls;
}

void DataOperations::addVariableEditor(const std::string& typeKey, ValueCodec codec) {
    registries().codecs[typeKey] = codec;
}

void DataOperations::excludeComponent(const ClassInfo& cls) {
    // Exclusion goes by class name, not by registration key or pointer.
    registries().excluded.insert(cls.name());
}

const LabelDataList<const ClassInfo*>& DataOperations::componentsLDS() {
    return registries().componentsLDS;
}

const std::map<std::string, const ClassInfo*>& DataOperations::components() {
    return registries().components;
}

const std::map<std::string, DataOperations::ComponentSystems>& DataOperations::systems() {
    return registries().systems;
}

const std::map<std::string, const ClassInfo*>& DataOperations::scripts() {
    return registries().scripts;
}

bool DataOperations::isExcluded(const ClassInfo& cls) {
    return registries().excluded.contains(cls.name());
}

const ValueCodec* DataOperations::variableEditor(const std::string& typeKey) {
    const auto& codecs = registries().codecs;
    auto it = codecs.find(typeKey);
    // The pointer leads into the table itself. Adding other codecs does not invalidate it, and
    // registering the same type key again changes the codec it points to.
    return it == codecs.end() ? nullptr : &it->second;
}

LabelDataList<const ClassInfo*> DataOperations::generateComponentsLDS(const platform::ecs::Entity& entity) {
    std::set<std::string> held;
    // Held components are known by class name and compared with the registration keys used as
    // labels, so an item is filtered out when its key equals the class name.
    for (const auto& c : entity.components()) held.insert(c->classInfo().name());
    LabelDataList<const ClassInfo*> out;
    for (const auto& item : registries().componentsLDS)
        if (!held.contains(item.label)) out.push_back(item);
    sortByLabel(out);
    return out;
}

const std::map<std::string, std::string>& DataOperations::componentVariableTypes(const Object& object) {
    const ClassInfo* cls = &object.classInfo();
    auto& cache = registries().fieldTypes;
    auto it = cache.find(cls);
    // A class's field table is read once; fields added to the class after that would not appear
    // here.
    if (it != cache.end()) return it->second;
    auto& table = cache[cls];
    for (const auto& f : cls->fields()) table[f.name] = f.typeKey;
    return table;
}

const std::map<std::string, std::string>& DataOperations::componentVariableNames(const Object& object) {
    const ClassInfo* cls = &object.classInfo();
    auto& cache = registries().fieldNames;
    auto it = cache.find(cls);
    if (it != cache.end()) return it->second;
    auto& table = cache[cls];
    // Maps each name to itself, which gives the names the same map shape as the types above.
    for (const auto& f : cls->fields()) table[f.name] = f.name;
    return table;
}

std::string DataOperations::serializeType(const std::string& name, const std::string& typeKey,
                                          const Value& value) {
    // The codec writes the whole attribute, name included; without one, the value's plain text is
    // wrapped by attributeText.
    if (const ValueCodec* c = variableEditor(typeKey)) return c->serialize(name, value);
    return views::valueEditors::attributeText(name, value.toText());
}

Value DataOperations::deserializeType(const std::string& typeKey, const std::string& text) {
    if (const ValueCodec* c = variableEditor(typeKey)) return c->deserialize(text);
    // Without a codec the text itself becomes the value, so a field of an unregistered type is
    // offered a string.
    return text;
}

Value DataOperations::copyType(const std::string& typeKey, const Value& value) {
    if (const ValueCodec* c = variableEditor(typeKey)) return c->copy(value);
    // The value is returned as it stands, with no clone made of what it may refer to.
    return value;
}

bool DataOperations::compareType(const std::string& typeKey, const Value& a, const Value& b) {
    if (const ValueCodec* c = variableEditor(typeKey)) return c->compare(a, b);
    // Types without codec are compared loosely, not by strict identity of type and value.
    return a.looseEquals(b);
}

void DataOperations::setType(const std::string& name, const std::string& typeKey, Object& target,
                             const Value& source) {
    // A codec's setTo gets the target and the field name instead of returning a value, which lets
    // it write into an object the field already holds.
    if (const ValueCodec* c = variableEditor(typeKey)) return c->setTo(target, name, source);
    platform::reflect::setField(target, name, source);
}

LabelDataList<Value> DataOperations::arrayToLabelDataStructure(const List& list) {
    LabelDataList<Value> out;
    out.reserve(list.size());
    // The label is the item's text, and the value stays beside it, so sorting by text does not
    // lose the original.
    for (const auto& item : list) out.push_back({item.toText(), item});
    sortByLabel(out);
    return out;
}

LabelDataList<std::string> DataOperations::objectToLabelDataStructure(const Record& object) {
    LabelDataList<std::string> out;
    out.reserve(object.size());
    // Only the keys matter here: label and data are both the key, and the value is not used.
    for (const auto& [key, value] : object) out.push_back({key, key});
    sortByLabel(out);
    return out;
}

void DataOperations::removeEntity(platform::ecs::Engine& engine,
                                  const std::shared_ptr<platform::ecs::Entity>& entity) {
    if (!entity) return;
    // The caller's reference may be an engine slot, which the pool's removal refills with the
    // next entity: without a share of its own, that next one would leave the engine unpooled.
    const std::shared_ptr<platform::ecs::Entity> keep = entity;
    // The pool goes first and may already take the entity out of the engine, hence the contains
    // check before the direct removal. Without a prefab manager, the direct removal does the whole
    // job.
    if (BrenApp::prefabManager) BrenApp::prefabManager->backToPool(keep);
    // The pools work on the application's engine; any other engine still loses the entity,
    // so that clearEngine always ends.
    if (engine.contains(keep)) engine.removeEntity(keep);
}

// Asks for the first entity anew on each round instead of iterating, because a removal changes the
// engine's own list. An empty engine ends the loop at once.
void DataOperations::clearEngine(platform::ecs::Engine& engine) {
    while (const auto entity = engine.firstEntity()) removeEntity(engine, entity);
}

platform::reflect::RecordPtr DataOperations::cloneObject(const Record& object) {
    return platform::reflect::cloneRecord(object);
}

platform::reflect::ListPtr DataOperations::cloneArray(const List& list) {
    return platform::reflect::cloneList(list);
}

}  // namespace brenvale::utils
