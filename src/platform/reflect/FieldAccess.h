/*
 * Gives each supported field type a type key and an assign function, which ClassBuilder wires into
 * the field's record. The specialisation is picked at compile time, and since the primary template
 * has no body, a field of an unsupported type does not compile. Scalar assigns convert and report
 * true; those for lists, records and objects return false on a value of another kind and leave the
 * field as it was.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/reflect/ClassInfo.h"
#include "platform/reflect/NumberText.h"

namespace platform::reflect {

// How a C++ field type is named in the field table and converted from a Value.
// Scalar fields take the scripting model's implicit conversions; list, record and
// object fields take only a value of their kind, or none.
template <class T>
struct FieldAccess;

template <>
struct FieldAccess<double> {
    static std::string typeKey() { return "Number"; }
    // The comma operator performs the assignment first and then yields true.
    static bool assign(double& f, const Value& v) { return f = v.toNumber(), true; }
};

template <>
struct FieldAccess<int32_t> {
    static std::string typeKey() { return "int"; }
    static bool assign(int32_t& f, const Value& v) {
        // A value already held as int skips the trip through double. Other numbers wrap:
        // 3000000000 becomes -1294967296.
        return f = v.isInt() ? v.asInt() : toInt32(v.toNumber()), true;
    }
};

template <>
struct FieldAccess<uint32_t> {
    static std::string typeKey() { return "uint"; }
    static bool assign(uint32_t& f, const Value& v) {
        // Negative numbers wrap as well: -1 becomes 4294967295.
        return f = v.isUint() ? v.asUint() : toUint32(v.toNumber()), true;
    }
};

template <>
struct FieldAccess<bool> {
    static std::string typeKey() { return "Boolean"; }
    static bool assign(bool& f, const Value& v) { return f = v.toBool(), true; }
};

template <>
struct FieldAccess<std::string> {
    static std::string typeKey() { return "String"; }
    static bool assign(std::string& f, const Value& v) {
        return f = v.isText() ? v.text() : v.toText(), true;
    }
};

template <>
struct FieldAccess<Value> {
    static std::string typeKey() { return "*"; }
    static bool assign(Value& f, const Value& v) { return f = v, true; }
};

template <>
struct FieldAccess<ListPtr> {
    static std::string typeKey() { return "Array"; }
    static bool assign(ListPtr& f, const Value& v) {
        // None clears the field and counts as success, so it is tested before the kind.
        if (v.isNone()) return f = nullptr, true;
        if (!v.isList()) return false;
        return f = v.listPtr(), true;
    }
};

template <>
struct FieldAccess<RecordPtr> {
    static std::string typeKey() { return "Object"; }
    static bool assign(RecordPtr& f, const Value& v) {
        if (v.isNone()) return f = nullptr, true;
        if (!v.isRecord()) return false;
        return f = v.recordPtr(), true;
    }
};

template <class T>
requires std::derived_from<T, Object>
struct FieldAccess<std::shared_ptr<T>> {
    // The key is the qualified name from the class record, so T needs a staticClass.
    static std::string typeKey() { return T::staticClass().name(); }
    static bool assign(std::shared_ptr<T>& f, const Value& v) {
        if (v.isNone()) return f = nullptr, true;
        // Null here means a value that is not a T, because none was handled above.
        auto p = v.objectAs<T>();
        if (!p) return false;
        return f = std::move(p), true;
    }
};

}  // namespace platform::reflect
