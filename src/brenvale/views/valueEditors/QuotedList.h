#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/Value.h"

namespace brenvale::views::valueEditors {

// The list form of the list codecs: "[", every item between single quotes, commas without blanks, "]".
std::string quotedList(const std::vector<std::string>& items);
// The items of such a text: its first and last characters dropped, the rest read as an object-notation list.
platform::reflect::List readQuotedList(std::string_view text);

}  // namespace brenvale::views::valueEditors
