#pragma once

#include "brenvale/objects/FontData.h"
#include "brenvale/views/valueEditors/AssetReference.h"
#include "brenvale/views/valueEditors/ChoiceEditor.h"

namespace brenvale::views::valueEditors {

struct FontDataClass {
    static const platform::reflect::ClassInfo* get() { return &objects::FontData::staticClass(); }
};

// Codec of "brenvale.objects::FontData" fields: "{asset:'name'}"; the font key is kept as written and
// resolved by the text styles that use it.
// Its widget chooses among the registered font keys.
class FontDataValueEditor : public ChoiceEditor, public PlainAssetCodec<FontDataClass> {
public:
    FontDataValueEditor(const NameValuePair& pair, double width);
};

}  // namespace brenvale::views::valueEditors
