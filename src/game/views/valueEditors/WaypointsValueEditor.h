#pragma once

#include <string>

#include "brenvale/views/valueEditors/Editor.h"
#include "brenvale/views/valueEditors/ValueCodec.h"

namespace game::views::valueEditors {

using brenvale::views::valueEditors::Object;
using brenvale::views::valueEditors::Value;

// Codec of "objects::Waypoints" fields: [410,90,-1.5,...]: the numbers unquoted; fewer than three items read
// as no path.
// Its widget shows one row per waypoint, to show the entity there, take the entity's place or
// remove it, and a button that adds the entity's place.
class WaypointsValueEditor : public brenvale::views::valueEditors::Editor {
public:
    WaypointsValueEditor(const brenvale::views::valueEditors::NameValuePair& pair, double width);

    static std::string serialize(const std::string& name, const Value& value);
    static Value deserialize(const std::string& text);
    static Value copy(const Value& value);
    static bool compare(const Value& a, const Value& b);
    static void setTo(Object& target, const std::string& field, const Value& source);
};

}  // namespace game::views::valueEditors
