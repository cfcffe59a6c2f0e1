// The scene reader of DataOperations.
#include <pugixml.hpp>

#include <string>
#include <vector>

#include "brenvale/BrenApp.h"
#include "brenvale/components/Behaviour.h"
#include "brenvale/components/Prefab.h"
#include "brenvale/scripts/MonoBehaviour.h"
#include "brenvale/utils/ComponentFields.h"
#include "brenvale/utils/DataOperations.h"
#include "brenvale/utils/GameConfig.h"
#include "brenvale/utils/PrefabManager.h"
#include "brenvale/utils/UnknownKeyError.h"
#include "platform/ecs/Engine.h"

namespace brenvale::utils {

using components::Behaviour;
using components::Prefab;
using platform::ecs::Entity;
namespace fields = ComponentFields;

namespace {

// A component element with its class, looked up once by resolve. The class is compared by address
// with staticClass() to spot the Prefab element.
struct ComponentElement {
    pugi::xml_node element;
    const ClassInfo* cls;
};

// Every class is resolved before anything is taken or made, so that an unknown class
// leaves no trace.
std::vector<ComponentElement> resolve(const pugi::xml_node& entityElement) {
    std::vector<ComponentElement> out;
    for (const pugi::xml_node& c : entityElement.children())
        if (c.type() == pugi::node_element) out.push_back({c, &fields::componentClass(c)});
    return out;
}

// Overrides the pooled instance's components with the elements' attributes. A Behaviour
// keeps its script object while the key stays; a new key gets a new object.
void applyOverrides(Entity& instance, const std::vector<ComponentElement>& elements) {
    for (const auto& [element, cls] : elements) {
        if (cls == &Prefab::staticClass()) continue;
        const auto component = instance.get(*cls);
        // Overrides change the components the instance has and add none: an element of another
        // class is passed over.
        if (!component) continue;
        auto* behaviour = dynamic_cast<Behaviour*>(component.get());
        if (!behaviour) {
            fields::applyAttributes(*component, element, false);
            continue;
        }
        // A copy, because applying the script attribute below can change the key, and the old one
        // is needed for the comparison.
        const std::string earlierKey = behaviour->scriptKey();
        if (const auto script = element.attribute("script"))
            fields::applyAttribute(*behaviour, "script", script.value());
        const std::string& key = behaviour->scriptKey();
        if (key == "none") continue;
        // With an object in place, key "a" staying "a" keeps it; "a" becoming "b" replaces it. The
        // attributes are applied after this step, so that they land on the object that stays.
        if (key != earlierKey || !behaviour->script_class())
            behaviour->setScriptClass(fields::createScript(key));
        if (Object* scriptFields = fields::scriptFields(*behaviour))
            fields::applyAttributes(*scriptFields, element, true);
    }
}

}  // namespace

// Adds the scene's entities in document order through XMLtoEntity. An exception ends the load at
// that entity: those before it stay in the engine and onFinished is not called. A null document
// does nothing, and onFinished is not called then either.
void DataOperations::XMLtoEngine(const pugi::xml_document* document, platform::ecs::Engine& engine,
                                 PrefabManager& prefabManager, AssetManager& assetManager, bool setCurrent,
                                 const EntityCallback& onEntity, const FinishedCallback& onFinished) {
    if (!document) return;
    // The pointer itself is stored, so the document must live as long as the config refers to it.
    if (setCurrent && BrenApp::config) BrenApp::config->curXML = document;
    int index = 0;
    for (const pugi::xml_node& element : document->document_element().children()) {
        if (element.type() != pugi::node_element) continue;
        try {
            XMLtoEntity(element, engine, prefabManager, assetManager, onEntity);
        } catch (const UnknownKeyError& e) {
            // Thrown anew because XMLtoEntity does not know the position. The index counts
            // elements only, from 0: after two good entities and an XML comment, a bad one is
            // reported as 2.
            throw UnknownKeyError(e.kind(), e.key(), index);
        }
        ++index;
    }
    if (onFinished) onFinished(BrenApp::config ? BrenApp::config->loadedXMLfile : std::string());
}

// Takes one of two ways: a named prefab gives a pooled instance with overrides, anything else a
// new entity built from its elements. Either way the entity is complete before it enters the
// engine, and onEntity is called after that.
void DataOperations::XMLtoEntity(const pugi::xml_node& element, platform::ecs::Engine& engine,
                                 PrefabManager& prefabManager, AssetManager& assetManager,
                                 const EntityCallback& onEntity) {
    const std::vector<ComponentElement> elements = resolve(element);
    std::string prefabName;
    for (const auto& [c, cls] : elements) {
        // The first Prefab element decides. A missing name attribute reads as empty text, which
        // leads to a newly built entity.
        if (cls != &Prefab::staticClass()) continue;
        prefabName = c.attribute("name").value();
        break;
    }

    std::shared_ptr<Entity> entity;
    if (!prefabName.empty()) {
        entity = prefabManager.getFromPool(prefabName);
        // When the pool gives nothing, the element is skipped without an error and the scene load
        // goes on with the next one.
        if (!entity) return;
        try {
            applyOverrides(*entity, elements);
        } catch (...) {
            // Taken but never added: it goes back, or the pool would shrink at every failed load.
            prefabManager.returnUnused(entity);
            throw;
        }
    } else {
        entity = std::make_shared<Entity>();
        for (const auto& [c, cls] : elements) entity->add(fields::buildComponent(c));
    }
    engine.addEntity(entity);
    if (onEntity) onEntity(entity);
}

std::shared_ptr<Object> DataOperations::XMLtoComponent(const pugi::xml_node& element, platform::ecs::Engine&,
                                                       PrefabManager&, AssetManager&) {
    return fields::buildComponent(element);
}

}  // namespace brenvale::utils
