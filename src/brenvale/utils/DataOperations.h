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

namespace brenvale::utils {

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

    // Registration.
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
    static void setType(const std::string& name, const std::string& typeKey, Object& target, const Value& source);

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
    static void removeEntity(platform::ecs::Engine& engine, const std::shared_ptr<platform::ecs::Entity>& entity);
    static void clearEngine(platform::ecs::Engine& engine);
    static platform::reflect::RecordPtr cloneObject(const Record& object);
    static platform::reflect::ListPtr cloneArray(const List& list);
};

}  // namespace brenvale::utils
