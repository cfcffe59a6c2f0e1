/*
 * Checks encodeValue and decodeValue against each other and against input they must refuse. Shared
 * value cases go through both and have to come back with the same bits, while values without a
 * stored form and malformed bytes must give an empty result. The nesting limit is tried on both
 * sides.
 */
#include "platform/store/ValueCodec.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/reflect/ClassBuilder.h"
#include "platform/store/SameValue.h"
#include "platform/store/ValueCases.h"

using namespace platform::store;
using namespace platform::store::test;
using platform::reflect::Value;

namespace {

class Opaque : public platform::reflect::Object {
    BV_REFLECT(Opaque)
};

const platform::reflect::ClassInfo& Opaque::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<Opaque>("test::Opaque").build();
    return info;
}

// Wraps the int 1 in depth lists: 0 gives the bare int, 2 gives [[1]].
Value nestedLists(int depth) {
    Value value(1);
    for (int i = 0; i < depth; ++i) value = Value::newList({value});
    return value;
}

}  // namespace

TEST(ValueCodec, RoundTripsEveryKindExactly) {
    std::set<std::string> encodings;
    for (const auto& [name, value] : valueCases()) {
        const auto bytes = encodeValue(value);
        ASSERT_TRUE(bytes) << name;
        // insert reports false when the same bytes came up before, so two values of different
        // kinds cannot share an encoding unnoticed.
        EXPECT_TRUE(encodings.insert(*bytes).second) << name << " encodes like another case: " << *bytes;
        const auto back = decodeValue(*bytes);
        ASSERT_TRUE(back) << name << ": " << *bytes;
        EXPECT_TRUE(sameValue(value, *back)) << name << ": " << *bytes;
    }
}

TEST(ValueCodec, RefusesWhatHasNoStoredForm) {
    auto self = Value::newRecord();
    // Encoding this without a depth limit or a cycle check would never end.
    self.record().set("self", self);
    const std::pair<const char*, Value> cases[] = {
        {"object", Value(std::make_shared<Opaque>())},
        {"object in a list", Value::newList({Value(1), Value(std::make_shared<Opaque>())})},
        {"null list", Value(platform::reflect::ListPtr())},
        {"null record", Value(platform::reflect::RecordPtr())},
        {"record holding itself", self},
        {"nesting too deep", nestedLists(kMaxNesting + 1)},
    };
    for (const auto& [name, value] : cases) EXPECT_FALSE(encodeValue(value)) << name;
    EXPECT_TRUE(encodeValue(nestedLists(kMaxNesting))) << "the deepest nesting allowed";
    self.record().clear();  // breaks the cycle so the record is freed
}

TEST(ValueCodec, RejectsDamagedBytes) {
    const std::string tooDeep = [] {
        std::string s;
        // The <= makes one list more than allowed, each announcing a single item.
        for (int i = 0; i <= kMaxNesting; ++i) s += "l1:";
        return s + "n";
    }();
    // The ranges are missed by one: an int ends at 2147483647 and a uint at 4294967295. The length
    // 18446744073709551615 is 2^64 - 1, which still fits 64 bits but wraps as soon as an offset is
    // added. A number takes sixteen lowercase hex digits; the short one has fifteen. The NUL case
    // passes its length of 4, as the string would otherwise end at the NUL.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"unknown tag", "x"},
        {"int without end", "i5"},
        {"int without digits", "i;"},
        {"int out of range", "i2147483648;"},
        {"int with plus", "i+5;"},
        {"negative uint", "u-1;"},
        {"uint out of range", "u4294967296;"},
        {"short number", "d3f847ae147ae147"},
        {"number not hex", "d3f847ae147ae147g"},
        {"number in capitals", "d3F847AE147AE147B"},
        {"text cut short", "s5:abc"},
        {"text without length", "s:abc"},
        {"text negative length", "s-1:"},
        {"huge length", "s18446744073709551615:"},
        {"length past 64 bits", "s99999999999999999999999:"},
        {"list cut short", "l2:n"},
        {"huge list", "l4000000000:nn"},
        {"record without value", "r1:1:a"},
        {"record key cut short", "r1:5:ab"},
        {"record repeated key", "r2:1:an1:at"},
        {"trailing bytes", "nn"},
        {"trailing after list", "l1:tf"},
        {"nesting too deep", tooDeep},
        {"NUL in a number", std::string("i1\0;", 4)},
    };
    for (const auto& [name, bytes] : cases) EXPECT_FALSE(decodeValue(bytes)) << name;
}
