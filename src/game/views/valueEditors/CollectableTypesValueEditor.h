#pragma once

#include <string>

#include "brenvale/views/valueEditors/Editor.h"
#include "brenvale/views/valueEditors/ValueCodec.h"

namespace game::views::valueEditors {

using brenvale::views::valueEditors::Object;
using brenvale::views::valueEditors::Value;

// Codec of "objects::CollectableTypes" fields: ['catfood','5','yummy','2.5']: each type and its number, both
// quoted; "[]" when empty.
// Its widget shows one row per type and number, to change or remove, and a chooser that adds a type.
class CollectableTypesValueEditor : public brenvale::views::valueEditors::Editor {
public:
    CollectableTypesValueEditor(const brenvale::views::valueEditors::NameValuePair& pair, double width);

    static std::string serialize(const std::string& name, const Value& value);
    static Value deserialize(const std::string& text);
    static Value copy(const Value& value);
    static bool compare(const Value& a, const Value& b);
    static void setTo(Object& target, const std::string& field, const Value& source);
};

}  // namespace game::views::valueEditors
