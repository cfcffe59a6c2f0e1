#pragma once

#include <string>

#include "brenvale/views/valueEditors/ValueCodec.h"

namespace brenvale::views::valueEditors {

// Codec of "brenvale.objects::PointsArray" fields: every coordinate's number text between single quotes,
// ['-1','0','0','-1','1','0'] for the default triangle, "[]" when empty.
class PointsArrayValueEditor {
public:
    static std::string serialize(const std::string& name, const Value& value);
    static Value deserialize(const std::string& text);
    static Value copy(const Value& value);
    static bool compare(const Value& a, const Value& b);
    static void setTo(Object& target, const std::string& field, const Value& source);
};

}  // namespace brenvale::views::valueEditors
