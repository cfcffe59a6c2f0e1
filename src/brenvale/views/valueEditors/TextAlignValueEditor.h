#pragma once

#include <string>

#include "brenvale/objects/TextAlign.h"
#include "brenvale/views/valueEditors/NamedValueCodec.h"

namespace brenvale::views::valueEditors {

// Codec of "brenvale.objects::TextAlign" fields: the word, kept as written; an unset word is
// written "null".
class TextAlignValueEditor : public NamedValueCodec<objects::TextAlign, &objects::TextAlign::value> {
public:
    static std::string serialize(const std::string& name, const Value& value);
};

}  // namespace brenvale::views::valueEditors
