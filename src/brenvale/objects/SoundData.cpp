/*
 * Describes SoundData for reflection, exposing the sound key as "asset"; assigning it only changes
 * the text and neither loads nor plays anything.
 */
#include "brenvale/objects/SoundData.h"

#include "platform/reflect/ClassBuilder.h"

namespace brenvale::objects {

const platform::reflect::ClassInfo& SoundData::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<SoundData>("brenvale.objects::SoundData")
            .field("asset", &SoundData::asset)
            .build();
    return info;
}

}  // namespace brenvale::objects
