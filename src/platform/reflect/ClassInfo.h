#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/reflect/Object.h"
#include "platform/reflect/Value.h"

namespace platform::reflect {

// Lets text-keyed tables be searched with a std::string_view or a C string, so that a lookup by a name
// read from a document makes no std::string.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// One public data field: its name, its type key and typed access through Value.
struct FieldInfo {
    std::string name;
    std::string typeKey;
    std::function<Value(const Object&)> get;
    // False when the value cannot be converted to the field's type; the field is then unchanged.
    std::function<bool(Object&, const Value&)> set;
};

// A method without arguments, called by name (the state handlers of scripts).
using Method = std::function<void(Object&)>;

// The run-time record of a class: qualified name, base, factory, field table and methods.
class ClassInfo {
public:
    using Factory = std::function<std::shared_ptr<Object>()>;

    ClassInfo(std::string name, const ClassInfo* base, Factory factory, std::vector<FieldInfo> ownFields,
              std::unordered_map<std::string, Method> methods);

    const std::string& name() const { return name_; }
    const ClassInfo* base() const { return base_; }
    bool canCreate() const { return static_cast<bool>(factory_); }
    // A new default instance; nullptr for a class without factory.
    std::shared_ptr<Object> create() const { return factory_ ? factory_() : nullptr; }

    // Own and inherited fields, inherited first; a field redeclared by a subclass keeps the base's place.
    const std::vector<FieldInfo>& fields() const { return fields_; }
    const FieldInfo* field(std::string_view name) const;

    // Own methods first, then the bases'; nullptr when none has that name.
    const Method* method(const std::string& name) const;
    // Names of every method (own and inherited) that begins with the prefix, sorted.
    std::vector<std::string> methodNames(std::string_view prefix) const;

    bool isA(const ClassInfo& other) const;

private:
    std::string name_;
    const ClassInfo* base_;
    Factory factory_;
    std::vector<FieldInfo> fields_;
    std::unordered_map<std::string, size_t, TextHash, std::equal_to<>> fieldIndex_;
    std::unordered_map<std::string, Method> methods_;
};

// Field access by name through the object's field table. setField is false when the
// class has no such field or the value does not convert; getField gives none then.
bool setField(Object& target, std::string_view name, const Value& value);
Value getField(const Object& source, std::string_view name);

}  // namespace platform::reflect
