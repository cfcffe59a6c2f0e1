#pragma once

#include <string>

#include "brenvale/views/valueEditors/ValueCodec.h"

namespace brenvale::views::valueEditors {

// Codec of "brenvale.objects::PhysicsMaterial" fields: the preset name, then only the numbers that differ
// from the preset's: "{prefab:'rock', dynamicFriction:0.5}". A name that is no preset writes all five.
// Reading takes every number the text omits from the preset; with no such preset a missing number is an
// error (std::invalid_argument), which leaves the field as it was.
class PhysicsMaterialValueEditor {
public:
    static std::string serialize(const std::string& name, const Value& value);
    static Value deserialize(const std::string& text);
    static Value copy(const Value& value);
    static bool compare(const Value& a, const Value& b);
    static void setTo(Object& target, const std::string& field, const Value& source);
};

}  // namespace brenvale::views::valueEditors
