#pragma once

#include <string>
#include <vector>

#include "brenvale/objects/TextAlign.h"
#include "brenvale/views/valueEditors/ChoiceEditor.h"
#include "brenvale/views/valueEditors/NamedValueCodec.h"

namespace brenvale::views::valueEditors {

// Codec of "brenvale.objects::TextAlign" fields: the word, kept as written; an unset word is
// written "null".
// Its widget chooses among the three words and makes an unset word "left".
class TextAlignValueEditor : public ChoiceEditor,
                             public NamedValueCodec<objects::TextAlign, &objects::TextAlign::value> {
public:
    TextAlignValueEditor(const NameValuePair& pair, double width);

    static std::string serialize(const std::string& name, const Value& value);
    // The words offered, cached for the run.
    static std::vector<std::string> choices();
};

}  // namespace brenvale::views::valueEditors
