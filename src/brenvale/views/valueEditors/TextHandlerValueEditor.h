#pragma once

#include <string>

#include "brenvale/views/valueEditors/ValueCodec.h"

namespace brenvale::views::valueEditors {

// Codec of "brenvale.objects::TextHandler" fields: the nine style fields, text last, as in
// {font:'F',color:'16777215',size:'25',bold:'true',italic:'true',align:'left',html:'false',fieldWidth:'0',text:'T'}.
// The text may hold commas but no colon. A key that is missing leaves its field empty (texts
// empty, numbers 0, flags false, fieldWidth NaN). Only the style is read, written, copied and
// compared: a handler's drawing state stays with it.
class TextHandlerValueEditor {
public:
    static std::string serialize(const std::string& name, const Value& value);
    static Value deserialize(const std::string& text);
    static Value copy(const Value& value);
    // All nine equal; a NaN fieldWidth equals nothing.
    static bool compare(const Value& a, const Value& b);
    // The target's handler takes the nine fields; no new layout is asked for.
    static void setTo(Object& target, const std::string& field, const Value& source);
};

}  // namespace brenvale::views::valueEditors
