#pragma once

#include <memory>
#include <string>
#include <vector>

#include "brenvale/views/valueEditors/Editor.h"
#include "brenvale/views/valueEditors/ValueCodec.h"

namespace brenvale::views::valueEditors {

// Codec of "brenvale.objects::DamageTypes" fields: one flat quoted list of quadruples (type, effect,
// sound, factor), e.g. ['contact','explosion','none','2']; "[]" when empty.
// An absent value writes nothing, copies as none, equals nothing and leaves a target unchanged.
// Its widget shows two lines per entry (type, effect, sound, factor), to change or remove, and a
// chooser that adds a type.
class DamageTypesValueEditor : public Editor {
public:
    DamageTypesValueEditor(const NameValuePair& pair, double width);

    static std::string serialize(const std::string& name, const Value& value);
    static Value deserialize(const std::string& text);
    static Value copy(const Value& value);
    static bool compare(const Value& a, const Value& b);
    static void setTo(Object& target, const std::string& field, const Value& source);
};

}  // namespace brenvale::views::valueEditors
