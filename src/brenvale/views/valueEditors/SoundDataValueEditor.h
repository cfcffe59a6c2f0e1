#pragma once

#include "brenvale/views/valueEditors/AssetReference.h"
#include "brenvale/views/valueEditors/ChoiceEditor.h"

namespace brenvale::views::valueEditors {

// The sound-name value class is the one registered in the class table under its type key, so that the
// codec does not depend on the class that holds a registered sound's bytes.
struct SoundDataClass {
    static const platform::reflect::ClassInfo* get();
};

// Codec of "brenvale.objects::SoundData" fields: "{asset:'name'}"; the sound key is kept as written and
// resolved when the sound is played ("none" is silence).
// Its widget chooses among the registered sound keys.
class SoundDataValueEditor : public ChoiceEditor, public PlainAssetCodec<SoundDataClass> {
public:
    SoundDataValueEditor(const NameValuePair& pair, double width);
};

}  // namespace brenvale::views::valueEditors
