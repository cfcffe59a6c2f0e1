#pragma once

#include <string>

#include "brenvale/views/valueEditors/ChoiceEditor.h"
#include "brenvale/views/valueEditors/ValueCodec.h"

namespace brenvale::views::valueEditors {

// Codec of "brenvale.objects::Script" fields: the script key as plain text ("none" for no
// script). Compare never finds two values equal, so a Behaviour is always written out with
// its script's fields.
// Its widget chooses among the registered script keys; a choice drops the Behaviour's script object, so
// that the rebuilt inspector shows a new script of the chosen key.
class ScriptValueEditor : public ChoiceEditor {
public:
    ScriptValueEditor(const NameValuePair& pair, double width);

    static std::string serialize(const std::string& name, const Value& value);
    static Value deserialize(const std::string& text);
    static Value copy(const Value& value);
    static bool compare(const Value& a, const Value& b);
    static void setTo(Object& target, const std::string& field, const Value& source);
};

}  // namespace brenvale::views::valueEditors
