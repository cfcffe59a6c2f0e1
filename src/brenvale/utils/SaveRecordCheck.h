#pragma once

#include "platform/reflect/Value.h"

namespace brenvale::utils {

// Whether a record read from the saves can stand in for the pattern record the game
// expects: it must hold every field of the pattern with a value of the same kind (int,
// uint and Number count as one kind), lists of the same length whose items match item by
// item, records that match in turn. Fields the pattern lacks are allowed. The game indexes
// what the pattern holds without further checks, so anything less must not reach it.
bool conformsTo(const platform::reflect::Value& stored, const platform::reflect::Record& pattern);

}  // namespace brenvale::utils
