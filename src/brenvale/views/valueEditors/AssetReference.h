#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "brenvale/views/valueEditors/ValueCodec.h"
#include "platform/reflect/ClassInfo.h"

namespace brenvale::views::valueEditors {

// The text form of every value that names an asset: "{asset:'name'}".
std::string assetReferenceText(const std::string& asset);
// The record's asset entry as text (the notation's typing applies: a name holding "true" reads as
// "true"); nothing when the record has no asset entry.
std::optional<std::string> readAssetName(std::string_view text);

// A shared object of the asset manager as a field value; none for a null pointer.
template <class T>
Value sharedOrNone(std::shared_ptr<T> object) {
    return object ? Value(std::move(object)) : Value();
}

// The codec of a value type shared through the asset manager (T has `asset`). Lookup says how a name
// resolves (null when it does not) and what stands for a text without asset entry and for a copy of no
// value. Only the asset name is written and compared; reading, copying and setTo never build a value.
template <class T, class Lookup>
struct SharedAssetCodec {
    static std::string serialize(const std::string& name, const Value& value) {
        const auto held = value.objectAs<T>();
        return held ? attributeText(name, assetReferenceText(held->asset)) : std::string();
    }
    static Value deserialize(const std::string& text) {
        const auto asset = readAssetName(text);
        return sharedOrNone(asset ? Lookup::find(*asset) : Lookup::withoutName());
    }
    static Value copy(const Value& value) {
        const auto held = value.objectAs<T>();
        return sharedOrNone(held ? Lookup::find(held->asset) : Lookup::copyOfNone());
    }
    static bool compare(const Value& a, const Value& b) {
        const auto left = a.objectAs<T>();
        const auto right = b.objectAs<T>();
        return left && right && left->asset == right->asset;
    }
    // A source whose name no longer resolves leaves the target as it is.
    static void setTo(Object& target, const std::string& field, const Value& source) {
        const auto from = source.objectAs<T>();
        if (!from) return;
        if (auto shared = Lookup::find(from->asset))
            platform::reflect::setField(target, field, std::move(shared));
    }
};

// The codec of a value type that only holds an asset name in its field "asset", never looked up here.
// ValueClass::get() gives the value's class record, or nullptr when none is known: values then read
// as none. Absent values write nothing, copy as none, equal nothing and leave a target unchanged.
template <class ValueClass>
struct PlainAssetCodec {
    static std::string serialize(const std::string& name, const Value& value) {
        const auto asset = nameOf(value);
        return asset ? attributeText(name, assetReferenceText(*asset)) : std::string();
    }
    // A text without asset entry gives a value at its default name.
    static Value deserialize(const std::string& text) { return with(readAssetName(text)); }
    static Value copy(const Value& value) {
        const auto asset = nameOf(value);
        return asset ? with(*asset) : Value();
    }
    static bool compare(const Value& a, const Value& b) {
        const auto left = nameOf(a);
        const auto right = nameOf(b);
        return left && right && *left == *right;
    }
    // The target keeps its own value object, which takes the name.
    static void setTo(Object& target, const std::string& field, const Value& source) {
        const auto asset = nameOf(source);
        if (!asset) return;
        const Value held = platform::reflect::getField(target, field);
        if (nameOf(held))
            platform::reflect::setField(*held.object(), "asset", *asset);
        else
            platform::reflect::setField(target, field, with(*asset));
    }

private:
    static std::optional<std::string> nameOf(const Value& value) {
        const platform::reflect::ClassInfo* cls = ValueClass::get();
        if (!cls || !value.isObject() || !value.object()->classInfo().isA(*cls)) return std::nullopt;
        return platform::reflect::getField(*value.object(), "asset").toText();
    }
    static Value with(const std::optional<std::string>& asset) {
        const platform::reflect::ClassInfo* cls = ValueClass::get();
        const auto value = cls ? cls->create() : nullptr;
        if (!value) return {};
        if (asset) platform::reflect::setField(*value, "asset", *asset);
        return value;
    }
};

}  // namespace brenvale::views::valueEditors
