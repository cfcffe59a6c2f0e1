#pragma once

#include <memory>
#include <string>
#include <vector>

#include "brenvale/views/valueEditors/Editor.h"
#include "brenvale/views/valueEditors/ValueCodec.h"

namespace brenvale::views::valueEditors {

// Codec of "brenvale.objects::PointsArray" fields: every coordinate's number text between single quotes,
// ['-1','0','0','-1','1','0'] for the default triangle, "[]" when empty.
// Its widget shows one row per point, to edit or (from the fourth on) remove, and a button that adds one.
class PointsArrayValueEditor : public Editor {
public:
    PointsArrayValueEditor(const NameValuePair& pair, double width);

    static std::string serialize(const std::string& name, const Value& value);
    static Value deserialize(const std::string& text);
    static Value copy(const Value& value);
    static bool compare(const Value& a, const Value& b);
    static void setTo(Object& target, const std::string& field, const Value& source);
};

}  // namespace brenvale::views::valueEditors
