#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "brenvale/utils/LabelData.h"
#include "brenvale/views/valueEditors/ValueCodec.h"
#include "platform/reflect/ClassInfo.h"
#include "platform/reflect/Value.h"

namespace platform::ecs {
class Engine;
class Entity;
class System;
}  // namespace platform::ecs

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

namespace brenvale::utils {

class AssetManager;
class PrefabManager;

using platform::reflect::ClassInfo;
using platform::reflect::List;
using platform::reflect::Object;
using platform::reflect::Record;
using platform::reflect::Value;

// The engine's static data services: the registries of components, scripts, value
// codecs and excluded components, the object notation of attribute texts, the
// dispatch of the codec operations by type key, and the label-data lists of choosers.
class DataOperations {
public:
    using SystemFactory = std::function<std::shared_ptr<platform::ecs::System>()>;
    struct ComponentSystems {
        SystemFactory system;
        SystemFactory editingSystem;
    };

    // Registration. A component or script class registered here is entered in the class table too.
    static void addComponent(const std::string& key, const ClassInfo& cls, SystemFactory system = {},
                             SystemFactory editingSystem = {});
    static void addScript(const std::string& key, const ClassInfo& cls);
    static void addVariableEditor(const std::string& typeKey, views::valueEditors::ValueCodec codec);
    static void excludeComponent(const ClassInfo& cls);

    // Registration order; a key registered twice is listed twice.
    static const LabelDataList<const ClassInfo*>& componentsLDS();
    static const std::map<std::string, const ClassInfo*>& components();
    static const std::map<std::string, ComponentSystems>& systems();
    // Script key to class; "none" maps to nullptr.
    static const std::map<std::string, const ClassInfo*>& scripts();
    static bool isExcluded(const ClassInfo& cls);
    static const views::valueEditors::ValueCodec* variableEditor(const std::string& typeKey);
    // The inspector widget of the pair's type; the UNSUPPORTED widget when the type has none or its
    // widget cannot be built for the field.
    static std::shared_ptr<views::valueEditors::Editor> getVariableEditor(
        const views::valueEditors::NameValuePair& pair, double width);

    // Copies of the registered components the entity does not hold, sorted by label.
    static LabelDataList<const ClassInfo*> generateComponentsLDS(const platform::ecs::Entity& entity);
    // The field table of the object's class as field name to type key, and as field name to itself.
    static const std::map<std::string, std::string>& componentVariableTypes(const Object& object);
    static const std::map<std::string, std::string>& componentVariableNames(const Object& object);

    // Object notation.
    static Value stringToObject(std::string_view text);
    static Value stringToArray(std::string_view text);
    static Value stringToTypedVariable(std::string_view text);
    static bool stringToBoolean(std::string_view text);
    static void setInstanceVariableValue(Record& target, const std::string& name, const std::string& text);
    // Flat: every key of the source; nested: every key of every record held in the source.
    static void setInstanceVariablesFromObject(const Record& source, Record& target, bool nested = false);

    // Codec dispatch by type key, with the fallbacks for types without codec.
    static std::string serializeType(const std::string& name, const std::string& typeKey, const Value& value);
    static Value deserializeType(const std::string& typeKey, const std::string& text);
    static Value copyType(const std::string& typeKey, const Value& value);
    static bool compareType(const std::string& typeKey, const Value& a, const Value& b);
    static void setType(const std::string& name, const std::string& typeKey, Object& target,
                        const Value& source);

    // Label-data lists, sorted by label in character-code order.
    static LabelDataList<Value> arrayToLabelDataStructure(const List& list);
    static LabelDataList<std::string> objectToLabelDataStructure(const Record& object);
    template <class T>
    static const LabelData<T>* getItemInLDS(const LabelDataList<T>& list, const std::string& label) {
        for (const auto& item : list)
            if (item.label == label) return &item;
        return nullptr;
    }

    // Entities and objects.
    static void removeEntity(platform::ecs::Engine& engine,
                             const std::shared_ptr<platform::ecs::Entity>& entity);
    static void clearEngine(platform::ecs::Engine& engine);
    static platform::reflect::RecordPtr cloneObject(const Record& object);
    static platform::reflect::ListPtr cloneArray(const List& list);

    // ---- Scene documents (SceneReader.cpp, SceneWriter.cpp) ----
    // A root of entity elements, each of component elements with `cclass` and one attribute
    // per field. An entity whose elements name a Prefab comes from that prefab's pool and is
    // overridden by its other elements; any other entity is built from its elements.
    // The asset manager is passed along and not consulted.
    using EntityCallback = std::function<void(const std::shared_ptr<platform::ecs::Entity>&)>;
    using FinishedCallback = std::function<void(const std::string& sceneName)>;

    // Adds the document's entities in document order, each right after its element is read;
    // then calls onFinished with the configuration's loadedXMLfile. No document: nothing.
    // Throws UnknownKeyError at the first entity that names an unknown class or script key:
    // the entities before it stay, and onFinished is not called.
    static void XMLtoEngine(const pugi::xml_document* document, platform::ecs::Engine& engine,
                            PrefabManager& prefabManager, AssetManager& assetManager, bool setCurrent = true,
                            const EntityCallback& onEntity = {}, const FinishedCallback& onFinished = {});
    // Reads one entity element and adds the entity to the engine; a prefab name without
    // prefab skips the element. Throws UnknownKeyError, then adds nothing.
    static void XMLtoEntity(const pugi::xml_node& element, platform::ecs::Engine& engine,
                            PrefabManager& prefabManager, AssetManager& assetManager,
                            const EntityCallback& onEntity = {});
    // A new component built from its element. Throws UnknownKeyError.
    static std::shared_ptr<Object> XMLtoComponent(const pugi::xml_node& element,
                                                  platform::ecs::Engine& engine, PrefabManager& prefabManager,
                                                  AssetManager& assetManager);

    // The writer changes nothing it writes.
    static std::shared_ptr<pugi::xml_document> engineToXML(const platform::ecs::Engine& engine,
                                                           const PrefabManager& prefabManager);
    static std::string engineToString(const platform::ecs::Engine& engine,
                                      const PrefabManager& prefabManager);
    // The empty text for an entity that holds an excluded component.
    static std::string entityToString(const platform::ecs::Entity& entity,
                                      const PrefabManager& prefabManager);
    // Every field, and for a Behaviour the fields of its script.
    static std::string componentToString(const Object& component);
    // The fields that differ from the template's, or the empty text when none does.
    static std::string componentDifferenceToString(const Object& component, const Object& templateComponent);
    // ---- end of scene documents ----
};

}  // namespace brenvale::utils
