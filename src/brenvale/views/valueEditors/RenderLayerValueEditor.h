#pragma once

#include <string>

#include "brenvale/views/valueEditors/ValueCodec.h"

namespace brenvale::views::valueEditors {

// Codec of "brenvale.objects::RenderLayer" fields: the layer number. Read layers are clamped into the
// configured layers; setTo goes through the layer's setter, which files the sprite anew.
// An absent value writes nothing, copies as none, equals nothing and leaves a target unchanged.
class RenderLayerValueEditor {
public:
    static std::string serialize(const std::string& name, const Value& value);
    static Value deserialize(const std::string& text);
    static Value copy(const Value& value);
    static bool compare(const Value& a, const Value& b);
    static void setTo(Object& target, const std::string& field, const Value& source);
};

}  // namespace brenvale::views::valueEditors
