/*
 * Converts dynamic values to number, truth value and text, and compares them strictly or loosely.
 * The conversions test the kinds in turn, and what no test matches gets the closing default. A
 * list becomes a number through its text, and looseEquals builds on both conversions: references
 * turn into text first, then unlike scalars meet as numbers. deepEquals converts nothing and
 * recurses through lists and records instead.
 */
#include "platform/reflect/Value.h"

#include <cmath>
#include <limits>

#include "platform/reflect/NumberText.h"

namespace platform::reflect {

Value Value::newList(List items) {
    return Value(std::make_shared<List>(std::move(items)));
}

Value Value::newRecord() {
    return Value(std::make_shared<Record>());
}

double Value::toNumber() const {
    if (isBool()) return asBool() ? 1 : 0;
    if (isInt()) return asInt();
    if (isUint()) return asUint();
    if (isNumber()) return asNumber();
    if (isText()) return textToNumber(text());
    if (isList()) {
        // A list reads as the number of its text form, as in the scripting model.
        return textToNumber(toText());
    }
    return std::numeric_limits<double>::quiet_NaN();
}

bool Value::toBool() const {
    if (isBool()) return asBool();
    if (isNumeric()) {
        const double d = toNumber();
        // NaN compares unequal to 0, so without the second test it would count as true.
        return d != 0 && !std::isnan(d);
    }
    if (isText()) return !text().empty();
    return isList() || isRecord() || isObject();
}

std::string Value::toText() const {
    if (isBool()) return asBool() ? "true" : "false";
    if (isInt()) return std::to_string(asInt());
    if (isUint()) return std::to_string(asUint());
    if (isNumber()) return numberToText(asNumber());
    if (isText()) return text();
    if (isList()) {
        std::string out;
        const List& l = list();
        for (size_t i = 0; i < l.size(); ++i) {
            if (i) out += ',';
            // A none item adds nothing between its commas, though a none on its own reads "null":
            // 1, none, 3 gives "1,,3".
            if (!l[i].isNone()) out += l[i].toText();
        }
        return out;
    }
    if (isRecord() || isObject()) return "[object Object]";
    return "null";
}

bool Value::deepEquals(const Value& other) const {
    // Kinds must match before content counts, so int 1 and Number 1.0 differ here.
    if (v_.index() != other.v_.index()) return false;
    if (isList() && other.isList()) {
        const List &a = list(), &b = other.list();
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!a[i].deepEquals(b[i])) return false;
        return true;
    }
    if (isRecord() && other.isRecord()) {
        const Record &a = record(), &b = other.record();
        if (a.size() != b.size()) return false;
        // Both records are walked in step; the equal sizes keep ib short of the end. The same
        // entries met in another order are unequal.
        auto ib = b.begin();
        for (const auto& [k, v] : a) {
            if (ib->first != k || !v.deepEquals(ib->second)) return false;
            ++ib;
        }
        return true;
    }
    // NaN equals NaN here, so a value holding one still equals its copy.
    if (isNumber())
        return asNumber() == other.asNumber() || (std::isnan(asNumber()) && std::isnan(other.asNumber()));
    return v_ == other.v_;
}

bool Value::looseEquals(const Value& other) const {
    // These tests look at the kind alone, so a null pointer counts as a reference too, unlike with
    // isList and its siblings.
    const bool refA = std::holds_alternative<ListPtr>(v_) || std::holds_alternative<RecordPtr>(v_) ||
                      std::holds_alternative<ObjectPtr>(v_);
    const bool refB = std::holds_alternative<ListPtr>(other.v_) ||
                      std::holds_alternative<RecordPtr>(other.v_) ||
                      std::holds_alternative<ObjectPtr>(other.v_);
    if (refA && refB) return v_ == other.v_;
    if (isNone() || other.isNone()) return isNone() && other.isNone();
    if (isText() && other.isText()) return text() == other.text();
    // A reference against a scalar compares through its text form.
    if (refA) return Value(toText()).looseEquals(other);
    if (refB) return looseEquals(Value(other.toText()));
    // A double holds every 32-bit integer exactly, so int -1 and uint 4294967295 stay unequal,
    // while true equals 1. NaN equals nothing.
    return toNumber() == other.toNumber();
}

ListPtr cloneList(const List& list) {
    // The copy is one level deep: lists and records inside the items stay shared with the source.
    return std::make_shared<List>(list);
}

}  // namespace platform::reflect
