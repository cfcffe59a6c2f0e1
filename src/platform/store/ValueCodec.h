#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/reflect/Value.h"

namespace platform::store {

// The stored form of a Value: one tag character, then the payload.
//   n              none
//   f  t           false, true
//   i<dec>;        int          u<dec>;   uint
//   d<16 hex>      Number, its IEEE-754 bits, so every double (NaN, -0) reads back exactly
//   s<len>:<bytes> text of len bytes, any bytes at all
//   l<n>:<item>*   list of n items
//   r<n>:(<len>:<key bytes><value>)*   record of n entries in their order
// Lengths make the form independent of what texts hold: no quoting, no escapes.

// Deeper nesting is refused both ways: it bounds the decoder's recursion on hostile rows
// and stops a record that (through shared references) holds itself.
inline constexpr int kMaxNesting = 64;

// The stored form, or nullopt when the value holds an object, a null reference or nests too deep.
std::optional<std::string> encodeValue(const reflect::Value& value);

// The value, or nullopt unless the bytes are exactly one well-formed stored value.
std::optional<reflect::Value> decodeValue(std::string_view bytes);

}  // namespace platform::store
