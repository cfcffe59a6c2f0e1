/*
 * Handles a script field as its key alone. keyOf takes the key out of a value and scriptWith wraps
 * a key in a new Script; apart from compare, the functions are built from these two, so nothing of
 * a script but its file is carried over.
 */
#include "brenvale/views/valueEditors/ScriptValueEditor.h"

#include <memory>

#include "brenvale/objects/Script.h"
#include "platform/reflect/ClassInfo.h"

namespace brenvale::views::valueEditors {

namespace {

// An absent script counts as "none", so serialize still writes an attribute, copy gives a Script
// and setTo overwrites the target's key with "none".
std::string keyOf(const Value& value) {
    const auto script = value.objectAs<objects::Script>();
    return script ? script->file : "none";
}

Value scriptWith(std::string key) {
    auto script = std::make_shared<objects::Script>();
    script->file = std::move(key);
    return script;
}

}  // namespace

std::string ScriptValueEditor::serialize(const std::string& name, const Value& value) {
    return attributeText(name, keyOf(value));
}

Value ScriptValueEditor::deserialize(const std::string& text) {
    return scriptWith(text);
}

Value ScriptValueEditor::copy(const Value& value) {
    return scriptWith(keyOf(value));
}

bool ScriptValueEditor::compare(const Value&, const Value&) {
    return false;
}

void ScriptValueEditor::setTo(Object& target, const std::string& field, const Value& source) {
    // The target keeps its own value object, which takes the key.
    if (const auto held = platform::reflect::getField(target, field).objectAs<objects::Script>())
        held->file = keyOf(source);
    else
        platform::reflect::setField(target, field, scriptWith(keyOf(source)));
}

}  // namespace brenvale::views::valueEditors
