#pragma once

#include <memory>
#include <string>
#include <vector>

#include "brenvale/views/valueEditors/Editor.h"
#include "brenvale/views/valueEditors/ValueCodec.h"

namespace brenvale::views::valueEditors {

// Codec of "brenvale.objects::CollisionsList" fields: ['enemy','player'], "[]" when empty.
// Its widget shows one row per group, to change or remove, and a chooser that adds one.
class CollisionsListValueEditor : public Editor {
public:
    CollisionsListValueEditor(const NameValuePair& pair, double width);

    static std::string serialize(const std::string& name, const Value& value);
    static Value deserialize(const std::string& text);
    static Value copy(const Value& value);
    static bool compare(const Value& a, const Value& b);
    static void setTo(Object& target, const std::string& field, const Value& source);
};

}  // namespace brenvale::views::valueEditors
