#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace platform::reflect {

class Object;
class Value;
class Record;
using List = std::vector<Value>;
using ListPtr = std::shared_ptr<List>;
using RecordPtr = std::shared_ptr<Record>;
using ObjectPtr = std::shared_ptr<Object>;

// A dynamic value of the documents and the configuration. Lists and records are
// held by reference, as the documents' scripting model shares them: copying a
// Value shares its list or record, `cloneList`/`cloneRecord` copy them.
// int, uint and Number stay distinct kinds.
class Value {
public:
    using Storage = std::variant<std::monostate, bool, int32_t, uint32_t, double, std::string, ListPtr,
                                 RecordPtr, ObjectPtr>;

    Value() = default;
    Value(bool b) : v_(b) {}
    Value(int32_t i) : v_(i) {}
    Value(uint32_t u) : v_(u) {}
    Value(double d) : v_(d) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(ListPtr l) : v_(std::move(l)) {}
    Value(RecordPtr r) : v_(std::move(r)) {}
    template <class T>
    requires std::derived_from<T, Object> Value(std::shared_ptr<T> o) : v_(ObjectPtr(std::move(o))) {}
    // Other arithmetic types would convert silently into the wrong kind.
    template <class T>
    requires std::is_arithmetic_v<T> Value(T)
    = delete;

    static Value newList(List items = {});
    static Value newRecord();

    bool isNone() const { return std::holds_alternative<std::monostate>(v_); }
    bool isBool() const { return std::holds_alternative<bool>(v_); }
    bool isInt() const { return std::holds_alternative<int32_t>(v_); }
    bool isUint() const { return std::holds_alternative<uint32_t>(v_); }
    bool isNumber() const { return std::holds_alternative<double>(v_); }
    // int, uint or Number.
    bool isNumeric() const { return isInt() || isUint() || isNumber(); }
    bool isText() const { return std::holds_alternative<std::string>(v_); }
    bool isList() const { return std::holds_alternative<ListPtr>(v_) && std::get<ListPtr>(v_); }
    bool isRecord() const { return std::holds_alternative<RecordPtr>(v_) && std::get<RecordPtr>(v_); }
    bool isObject() const { return std::holds_alternative<ObjectPtr>(v_) && std::get<ObjectPtr>(v_); }

    bool asBool() const { return std::get<bool>(v_); }
    int32_t asInt() const { return std::get<int32_t>(v_); }
    uint32_t asUint() const { return std::get<uint32_t>(v_); }
    double asNumber() const { return std::get<double>(v_); }
    const std::string& text() const { return std::get<std::string>(v_); }
    List& list() const { return *std::get<ListPtr>(v_); }
    const ListPtr& listPtr() const { return std::get<ListPtr>(v_); }
    Record& record() const { return *std::get<RecordPtr>(v_); }
    const RecordPtr& recordPtr() const { return std::get<RecordPtr>(v_); }
    const ObjectPtr& object() const { return std::get<ObjectPtr>(v_); }
    template <class T>
    std::shared_ptr<T> objectAs() const {
        return isObject() ? std::dynamic_pointer_cast<T>(object()) : nullptr;
    }

    // Conversions of the scripting model: Boolean false/true is 0/1, text goes
    // through the standard text-to-number conversion, none and the rest give NaN.
    double toNumber() const;
    // Truthiness: false, 0, NaN, "" and none are false.
    bool toBool() const;
    // Plain text form: numbers in the shortest round-trip form, Booleans as
    // "true"/"false", none as "null", lists joined by commas.
    std::string toText() const;

    // Same kind and same content; lists and records are compared item by item.
    bool deepEquals(const Value& other) const;
    // Equality of the scripting model: a number equals its text, a Boolean its
    // number, references are equal only when they are the same object.
    bool looseEquals(const Value& other) const;

    const Storage& storage() const { return v_; }

private:
    Storage v_;
};

ListPtr cloneList(const List& list);

}  // namespace platform::reflect

#include "platform/reflect/Record.h"
