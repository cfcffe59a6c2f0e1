#pragma once

#include "platform/reflect/Record.h"
#include "platform/reflect/Value.h"

namespace brenvale::utils {

// A record read from the saves, fitted to the pattern record the game expects, so that the game
// can index whatever the pattern holds without further checks: every field of the pattern keeps the
// stored value where that has the pattern's kind (int, uint and Number count as one kind) and takes
// the pattern's otherwise; lists get the pattern's length, each item fitted in turn, and records are
// fitted in turn. Fields the pattern lacks are kept. So a pattern that gains a field, as a later
// version's may, costs a saved record nothing but that field. A stored value that is not a record
// gives a copy of the pattern.
platform::reflect::RecordPtr fitToPattern(const platform::reflect::Value& stored,
                                          const platform::reflect::Record& pattern);

}  // namespace brenvale::utils
