/*
 * Finds the sound-name class by its type key in the class table on each call.
 */
#include "brenvale/views/valueEditors/SoundDataValueEditor.h"

#include "platform/reflect/ClassTable.h"

namespace brenvale::views::valueEditors {

const platform::reflect::ClassInfo* SoundDataClass::get() {
    return platform::reflect::ClassTable::find("brenvale.objects::SoundData");
}

}  // namespace brenvale::views::valueEditors
