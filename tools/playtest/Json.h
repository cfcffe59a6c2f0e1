#pragma once

#include <string>
#include <string_view>

#include "platform/reflect/Value.h"

namespace playtest {

// A JSON text: strings escaped, numbers in the shortest round-trip form (non-finite
// numbers as the strings "NaN", "Infinity" and "-Infinity", which JSON cannot hold).
std::string jsonString(std::string_view text);
std::string jsonValue(const platform::reflect::Value& value);

}  // namespace playtest
