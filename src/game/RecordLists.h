#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/reflect/Record.h"

namespace game {

// Whole numbers kept in lists of a record (levels, counts): an entry that is missing, past
// the list's end or not a whole number reads 0.
int32_t listInteger(const platform::reflect::Record& record, const std::string& list, size_t index);
// Lengthens the list with zeros when it is too short for the index; makes it when missing.
void setListInteger(platform::reflect::Record& record, const std::string& list, size_t index, int32_t value);
// A whole number of the record by key, read the same way.
int32_t recordInteger(const platform::reflect::Record& record, const std::string& key);

}  // namespace game
