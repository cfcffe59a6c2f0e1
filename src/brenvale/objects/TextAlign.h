#pragma once

#include <string>

#include "platform/reflect/Object.h"

namespace brenvale::objects {

// An alignment word: "left", "center" or "right"; empty while unset.
class TextAlign : public platform::reflect::Object {
    BV_REFLECT(TextAlign)
public:
    std::string value;
};

}  // namespace brenvale::objects
