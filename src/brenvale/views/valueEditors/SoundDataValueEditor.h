#pragma once

#include "brenvale/views/valueEditors/AssetReference.h"

namespace brenvale::views::valueEditors {

// The sound-name value class is the one registered in the class table under its type key, so that the
// codec does not depend on the class that holds a registered sound's bytes.
struct SoundDataClass {
    static const platform::reflect::ClassInfo* get();
};

// Codec of "brenvale.objects::SoundData" fields: "{asset:'name'}"; the sound key is kept as written and
// resolved when the sound is played ("none" is silence).
class SoundDataValueEditor : public PlainAssetCodec<SoundDataClass> {};

}  // namespace brenvale::views::valueEditors
