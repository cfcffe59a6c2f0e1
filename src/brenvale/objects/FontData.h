#pragma once

#include <string>

#include "platform/reflect/Object.h"

namespace brenvale::objects {

// A font key, as the text styles name a font registered with the asset manager.
class FontData : public platform::reflect::Object {
    BV_REFLECT(FontData)
public:
    std::string asset = "none";
};

}  // namespace brenvale::objects
