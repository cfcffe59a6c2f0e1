#pragma once

#include <memory>
#include <string>

#include "platform/reflect/Object.h"
#include "platform/reflect/Value.h"

namespace brenvale::views::valueEditors {

using platform::reflect::Object;
using platform::reflect::Value;

class Editor;
struct NameValuePair;

// The five text operations of a field type, taken from the static members of its
// ValueEditor class. Registered by type key; the documents' attributes go through them.
struct ValueCodec {
    // The whole attribute text: a blank, the field name, "=" and the quoted, escaped value text.
    std::string (*serialize)(const std::string& name, const Value& value);
    Value (*deserialize)(const std::string& text);
    Value (*copy)(const Value& value);
    bool (*compare)(const Value& a, const Value& b);
    // Makes the target's field equal to the source.
    void (*setTo)(Object& target, const std::string& field, const Value& source);
    // A new inspector widget of the class for the field, as wide as given; null for a class that
    // has none.
    std::shared_ptr<Editor> (*widget)(const NameValuePair& pair, double width) = nullptr;
};

template <class Editor>
ValueCodec codecOf() {
    return {&Editor::serialize, &Editor::deserialize, &Editor::copy, &Editor::compare, &Editor::setTo};
}

// " name=\"text\"" with the text escaped for an attribute value.
std::string attributeText(const std::string& name, const std::string& text);

}  // namespace brenvale::views::valueEditors
