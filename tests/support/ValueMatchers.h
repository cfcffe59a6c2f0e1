#pragma once

#include <gmock/gmock.h>

#include <ostream>
#include <string>

#include "platform/reflect/NumberText.h"
#include "platform/reflect/Record.h"
#include "platform/reflect/Value.h"

namespace platform::reflect {

// How gtest prints a Value: its kind shows, so that int 1 and Number 1 tell apart in a failure.
inline void PrintTo(const Value& v, std::ostream* out) {
    if (v.isInt()) {
        *out << "int " << v.asInt();
    } else if (v.isUint()) {
        *out << "uint " << v.asUint();
    } else if (v.isNumber()) {
        *out << "Number " << numberToText(v.asNumber());
    } else if (v.isBool()) {
        *out << (v.asBool() ? "true" : "false");
    } else if (v.isText()) {
        *out << "text <" << v.text() << ">";
    } else if (v.isList()) {
        *out << "[";
        for (const Value& item : v.list()) {
            PrintTo(item, out);
            *out << "; ";
        }
        *out << "]";
    } else if (v.isRecord()) {
        *out << "{";
        for (const auto& [key, item] : v.record()) {
            *out << "<" << key << ">: ";
            PrintTo(item, out);
            *out << "; ";
        }
        *out << "}";
    } else if (v.isObject()) {
        *out << "object";
    } else {
        *out << "none";
    }
}

}  // namespace platform::reflect

namespace support {

// EXPECT_THAT(actual, support::DeepEquals(expected)): the values are alike in kind and content,
// lists item by item and records key by key; a failure prints both sides.
class DeepEqualsMatcher {
public:
    using is_gtest_matcher = void;
    explicit DeepEqualsMatcher(platform::reflect::Value expected) : expected_(std::move(expected)) {}

    bool MatchAndExplain(const platform::reflect::Value& actual, std::ostream*) const {
        return actual.deepEquals(expected_);
    }
    void DescribeTo(std::ostream* out) const {
        *out << "deep-equals ";
        PrintTo(expected_, out);
    }
    void DescribeNegationTo(std::ostream* out) const {
        *out << "does not deep-equal ";
        PrintTo(expected_, out);
    }

private:
    platform::reflect::Value expected_;
};

inline DeepEqualsMatcher DeepEquals(platform::reflect::Value expected) {
    return DeepEqualsMatcher(std::move(expected));
}

}  // namespace support
