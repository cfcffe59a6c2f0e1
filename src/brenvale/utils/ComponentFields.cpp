/*
 * Builds and copies components by walking the field tables of their classes, so no component type
 * needs code of its own here. Text from a scene element passes through the codec of the field's
 * type key, while copies and resets pass values from object to object through the same codecs. A
 * Behaviour is handled in two layers: its own fields come first, then a script object is made from
 * its script key and filled. Unknown keys throw when a component is built from an element, but a
 * copy just goes without its script.
 */
#include "brenvale/utils/ComponentFields.h"

#include <cstring>
#include <iostream>

#include <pugixml.hpp>

#include "brenvale/components/Behaviour.h"
#include "brenvale/scripts/MonoBehaviour.h"
#include "brenvale/utils/DataOperations.h"
#include "brenvale/utils/TooLargeError.h"
#include "brenvale/utils/UnknownKeyError.h"
#include "platform/reflect/ClassInfo.h"
#include "platform/reflect/ClassTable.h"

namespace brenvale::utils::ComponentFields {

using components::Behaviour;
using platform::reflect::ClassInfo;
using platform::reflect::FieldInfo;

bool applyAttribute(Object& target, const char* name, const char* text) {
    const FieldInfo* field = target.classInfo().field(name);
    if (!field) return false;
    // A codec that cannot make sense of the text may throw; the attribute is then skipped.
    try {
        // The field's own type key picks the codec, so the text is read as what this class
        // expects.
        return field->set(target, DataOperations::deserializeType(field->typeKey, text));
    } catch (const TooLargeError& e) {
        // Handlers are tried in order: a value that is too large is reported, while other failures
        // are skipped silently by the general handler.
        std::cerr << "scene: attribute " << name << " of " << target.classInfo().name()
                  << " skipped: " << e.what() << '\n';
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

void applyAttributes(Object& target, const pugi::xml_node& element, bool skipScript) {
    for (const pugi::xml_attribute& a : element.attributes()) {
        // `cclass` selects the class and is no field value.
        if (std::strcmp(a.name(), "cclass") == 0) continue;
        if (skipScript && std::strcmp(a.name(), "script") == 0) continue;
        applyAttribute(target, a.name(), a.value());
    }
}

std::shared_ptr<scripts::MonoBehaviour> tryCreateScript(const std::string& key) {
    const auto& registry = DataOperations::scripts();
    const auto it = registry.find(key);
    if (it == registry.end() || !it->second) return nullptr;
    // The cast also gives nullptr when the registered class does not make a MonoBehaviour, and
    // createScript then treats the key as unknown.
    return std::dynamic_pointer_cast<scripts::MonoBehaviour>(it->second->create());
}

std::shared_ptr<scripts::MonoBehaviour> createScript(const std::string& key) {
    // Must be tested first: tryCreateScript returns nullptr for "none" as well, which would be
    // thrown as an unknown key below.
    if (key == "none") return nullptr;
    auto script = tryCreateScript(key);
    if (!script) throw UnknownKeyError(UnknownKeyError::Kind::Script, key);
    return script;
}

Object* scriptFields(const Behaviour& behaviour) {
    // The pointer does not own the script, so it must not be kept beyond the script's life.
    return behaviour.script_class().get();
}

// Fields are paired by name, so that objects of different classes never mix.
void copyFields(const Object& source, Object& target) {
    // With source fields x and y and target fields y and z, y alone is copied and z keeps its
    // value. The target's type key chooses the codec.
    const ClassInfo& sourceClass = source.classInfo();
    for (const FieldInfo& f : target.classInfo().fields())
        if (const FieldInfo* from = sourceClass.field(f.name))
            f.set(target, DataOperations::copyType(f.typeKey, from->get(source)));
}

void resetFields(const Object& source, Object& target) {
    const ClassInfo& sourceClass = source.classInfo();
    for (const FieldInfo& f : target.classInfo().fields())
        if (const FieldInfo* from = sourceClass.field(f.name))
            DataOperations::setType(f.name, f.typeKey, target, from->get(source));
}

const ClassInfo& componentClass(const pugi::xml_node& element) {
    const char* key = element.attribute("cclass").value();
    const ClassInfo* cls = platform::reflect::ClassTable::find(key);
    // A class that is registered but has no factory is refused like an unknown one, so
    // buildComponent can create without a null check.
    if (!cls || !cls->canCreate()) throw UnknownKeyError(UnknownKeyError::Kind::ComponentClass, key);
    return *cls;
}

std::shared_ptr<Object> buildComponent(const pugi::xml_node& element) {
    std::shared_ptr<Object> component = componentClass(element).create();
    // The component's attributes go first because one of them can set the script key that is read
    // next.
    applyAttributes(*component, element, false);
    if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) {
        auto script = createScript(behaviour->scriptKey());
        // The same element feeds both objects: each takes the attributes that match its own
        // fields, and applyAttribute ignores the rest.
        if (script) applyAttributes(*script, element, true);
        behaviour->setScriptClass(std::move(script));
    }
    return component;
}

std::shared_ptr<Object> copyComponent(const Object& source) {
    std::shared_ptr<Object> copy = source.classInfo().create();
    if (!copy) return nullptr;
    copyFields(source, *copy);
    if (auto* behaviour = dynamic_cast<Behaviour*>(copy.get())) {
        auto script = tryCreateScript(behaviour->scriptKey());
        // The cast holds because the copy was created from the source's own class and has just
        // proved to be a Behaviour.
        const Object* sourceScript = scriptFields(static_cast<const Behaviour&>(source));
        if (script && sourceScript) copyFields(*sourceScript, *script);
        behaviour->setScriptClass(std::move(script));
    }
    return copy;
}

}  // namespace brenvale::utils::ComponentFields
