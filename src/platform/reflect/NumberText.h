#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::reflect {

// The shortest decimal text that reads back to the same double: integral values
// without a point, plain decimals, exponent form below 1e-6 and from 1e21
// ("1e-7", "1e+21"), "NaN", "Infinity" and "-Infinity".
std::string numberToText(double value);

// The standard text-to-number conversion: surrounding white space ignored, the
// empty text gives 0, decimal and exponent forms and "0x" hexadecimal accepted,
// "Infinity" with an optional sign accepted, anything else gives NaN.
double textToNumber(std::string_view text);

// Truncates toward zero and wraps into 32 bits; NaN and infinities give 0.
int32_t toInt32(double value);
uint32_t toUint32(double value);

}  // namespace platform::reflect
