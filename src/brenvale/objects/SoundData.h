#pragma once

#include <string>

#include "platform/reflect/Object.h"

namespace brenvale::objects {

// A sound chosen by key; the sound itself is looked up when it is played. "none" plays nothing.
class SoundData : public platform::reflect::Object {
    BV_REFLECT(SoundData)
public:
    std::string asset = "none";
};

}  // namespace brenvale::objects
