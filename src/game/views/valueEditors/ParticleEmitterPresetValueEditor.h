#pragma once

#include <string>

#include "brenvale/views/valueEditors/Editor.h"
#include "brenvale/views/valueEditors/ValueCodec.h"

namespace game::views::valueEditors {

using brenvale::views::valueEditors::Object;
using brenvale::views::valueEditors::Value;

// Codec of "objects::ParticleEmitterPreset" fields: {preset:'whirpool', life:10, ...}: the name, then the
// options; never equal.
// Its widget chooses the preset and shows one row per option.
class ParticleEmitterPresetValueEditor : public brenvale::views::valueEditors::Editor {
public:
    ParticleEmitterPresetValueEditor(const brenvale::views::valueEditors::NameValuePair& pair, double width);

    static std::string serialize(const std::string& name, const Value& value);
    static Value deserialize(const std::string& text);
    static Value copy(const Value& value);
    static bool compare(const Value& a, const Value& b);
    static void setTo(Object& target, const std::string& field, const Value& source);
};

}  // namespace game::views::valueEditors
