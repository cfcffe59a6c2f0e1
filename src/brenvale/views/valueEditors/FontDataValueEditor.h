#pragma once

#include "brenvale/objects/FontData.h"
#include "brenvale/views/valueEditors/AssetReference.h"

namespace brenvale::views::valueEditors {

struct FontDataClass {
    static const platform::reflect::ClassInfo* get() { return &objects::FontData::staticClass(); }
};

// Codec of "brenvale.objects::FontData" fields: "{asset:'name'}"; the font key is kept as written and
// resolved by the text styles that use it.
class FontDataValueEditor : public PlainAssetCodec<FontDataClass> {};

}  // namespace brenvale::views::valueEditors
