#pragma once

#include <memory>
#include <string>

#include "brenvale/views/valueEditors/ValueCodec.h"
#include "platform/reflect/ClassInfo.h"

namespace brenvale::views::valueEditors {

// The codec operations of a value type that is one name (T::*field): the name is the attribute text; a
// name that resolves to nothing is kept as written. An absent value writes nothing, copies as absent and
// equals nothing.
template <class T, std::string T::*field>
struct NamedValueCodec {
    static std::string serialize(const std::string& name, const Value& value) {
        const auto held = value.objectAs<T>();
        return held ? attributeText(name, (*held).*field) : std::string();
    }
    static Value deserialize(const std::string& text) { return with(text); }
    static Value copy(const Value& value) {
        const auto held = value.objectAs<T>();
        return held ? with((*held).*field) : Value();
    }
    static bool compare(const Value& a, const Value& b) {
        const auto left = a.objectAs<T>();
        const auto right = b.objectAs<T>();
        return left && right && (*left).*field == (*right).*field;
    }
    // The target keeps its own value object, which takes the name.
    static void setTo(Object& target, const std::string& name, const Value& source) {
        const auto from = source.objectAs<T>();
        if (!from) return;
        if (const auto held = platform::reflect::getField(target, name).objectAs<T>())
            (*held).*field = (*from).*field;
        else
            platform::reflect::setField(target, name, with((*from).*field));
    }

private:
    static Value with(std::string text) {
        auto value = std::make_shared<T>();
        (*value).*field = std::move(text);
        return value;
    }
};

}  // namespace brenvale::views::valueEditors
