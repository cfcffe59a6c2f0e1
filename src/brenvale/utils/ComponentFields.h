#pragma once

#include <memory>
#include <string>

#include "platform/reflect/Object.h"

namespace pugi {
class xml_node;
}

namespace brenvale::components {
class Behaviour;
}
namespace brenvale::scripts {
class MonoBehaviour;
}

namespace brenvale::utils {

using platform::reflect::Object;

// Field-level work shared by the scene reader and writer and the prefab pools: attributes
// applied through the codecs, script objects made from the registry, and components copied
// or reset field by field.
namespace ComponentFields {

// Decodes the text under the field's type key and assigns it. False, with the field
// unchanged, when the class has no such field or the value does not fit.
bool applyAttribute(Object& target, const char* name, const char* text);
// Every attribute of the element but `cclass`, and but `script` when skipScript.
void applyAttributes(Object& target, const pugi::xml_node& element, bool skipScript);

// A new script object of the class registered under the key; nullptr for "none".
// Throws UnknownKeyError for a key the registry lacks.
std::shared_ptr<scripts::MonoBehaviour> createScript(const std::string& key);
// As createScript, but nullptr for a key the registry lacks.
std::shared_ptr<scripts::MonoBehaviour> tryCreateScript(const std::string& key);
// The behaviour's script object as a reflected object, or nullptr.
Object* scriptFields(const components::Behaviour& behaviour);

// For every field of the target's class that the source's class has too:
// target.field := the codec copy of source.field.
void copyFields(const Object& source, Object& target);
// The same through the codecs' setTo, which writes into the target's own value objects.
void resetFields(const Object& source, Object& target);

// A new object of the class that the element's `cclass` names in the class table, its
// attributes applied; for a Behaviour with a script key, also its script object with the
// element's other attributes. Throws UnknownKeyError.
std::shared_ptr<Object> buildComponent(const pugi::xml_node& element);
// The class that the element's `cclass` names; throws UnknownKeyError when the class
// table has none that can be made.
const platform::reflect::ClassInfo& componentClass(const pugi::xml_node& element);

// A new component of the source's class with copied fields; a Behaviour with a script
// key gets a new script object with the source script's fields copied (defaults when the
// source has no script object, none when the key is unregistered). nullptr for a class
// without factory.
std::shared_ptr<Object> copyComponent(const Object& source);

}  // namespace ComponentFields

}  // namespace brenvale::utils
