/*
 * Supplies one shared list of named values for the tests of the codec and of the store. Since the
 * names become keys of a record, they must stay unique, and the values must differ in kind or
 * content because the codec test expects a distinct encoding for each.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/reflect/Value.h"

namespace platform::store::test {

// Values a save holds, named; the names serve as store keys too.
inline std::vector<std::pair<std::string, reflect::Value>> valueCases() {
    using reflect::Value;
    using Limits = std::numeric_limits<double>;
    // A nested record as a save might hold it, with lists inside lists and empty containers at the
    // inner ends.
    auto level = std::make_shared<reflect::Record>();
    level->set("num", Value(1));
    level->set("rating", Value(-1));
    level->set("gardens", Value::newList({Value(0), Value(0), Value(2), Value(0), Value(0)}));
    level->set("nested",
               Value::newList({Value::newList({Value("deep"), Value::newRecord()}), Value::newList()}));
    // Colons and quotes in a key must not be taken for syntax; the encoding itself uses colons
    // after lengths.
    level->set("key:with \"quotes\"", Value(0.5));
    // The int 1, the uint 1, the number 1.0 and the text "1" look alike but are four kinds. "looks
    // encoded" holds text resembling the codec's own output, which reads back correctly when the
    // length is obeyed.
    return {
        {"none", Value()},
        {"false", Value(false)},
        {"true", Value(true)},
        {"int", Value(1)},
        {"uint", Value(1u)},
        {"number", Value(1.0)},
        {"text one", Value("1")},
        {"int min", Value(std::numeric_limits<int32_t>::min())},
        {"int max", Value(std::numeric_limits<int32_t>::max())},
        {"uint max", Value(std::numeric_limits<uint32_t>::max())},
        {"0.01", Value(0.01)},
        {"1e-7", Value(1e-7)},
        {"0.1+0.2", Value(0.1 + 0.2)},
        {"-0", Value(-0.0)},
        {"NaN", Value(Limits::quiet_NaN())},
        {"-NaN", Value(-Limits::quiet_NaN())},
        {"Infinity", Value(Limits::infinity())},
        {"-Infinity", Value(-Limits::infinity())},
        {"denormal", Value(Limits::denorm_min())},
        {"max", Value(Limits::max())},
        {"empty text", Value("")},
        {"text true", Value("true")},
        {"text false", Value("false")},
        {"text null", Value("null")},
        {"quotes", Value("say \"hi\" and 'bye'")},
        {"colons", Value("a:b::c: ")},
        {"looks encoded", Value("s3:abcl1:n;")},
        {"line breaks", Value("one\ntwo\r\n\tthree")},
        {"utf-8", Value("Häsle 🐇 ¡ñ!")},
        {"empty list", Value::newList()},
        {"empty record", Value::newRecord()},
        {"list of kinds",
         Value::newList({Value(1), Value(1u), Value(1.0), Value(true), Value("1"), Value()})},
        {"record", Value(level)},
    };
}

}  // namespace platform::store::test
