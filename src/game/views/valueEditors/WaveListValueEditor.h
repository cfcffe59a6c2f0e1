#pragma once

#include <string>

#include "brenvale/views/valueEditors/Editor.h"
#include "brenvale/views/valueEditors/ValueCodec.h"

namespace game::views::valueEditors {

using brenvale::views::valueEditors::Object;
using brenvale::views::valueEditors::Value;

// Codec of "objects::WaveList" fields: ['goblin',3,'orc',2.5]: each enemy type quoted, its delay as written.
// Its widget shows one row per wave with its running time, to change, remove or insert a wave before
// it, and a chooser that adds one.
class WaveListValueEditor : public brenvale::views::valueEditors::Editor {
public:
    WaveListValueEditor(const brenvale::views::valueEditors::NameValuePair& pair, double width);

    static std::string serialize(const std::string& name, const Value& value);
    static Value deserialize(const std::string& text);
    static Value copy(const Value& value);
    static bool compare(const Value& a, const Value& b);
    static void setTo(Object& target, const std::string& field, const Value& source);

    // A running time in seconds as whole minutes, ":" and the seconds left.
    static std::string runningTime(double seconds);
};

}  // namespace game::views::valueEditors
