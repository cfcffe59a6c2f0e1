/*
 * Writes a reflected value as compact JSON, going down through lists and records by recursion and
 * quoting every text and key on the way.
 */
#include "playtest/Json.h"

#include <cmath>
#include <cstdio>

#include "platform/reflect/NumberText.h"

namespace playtest {

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                // The cast matters where char is signed: a byte of 0x80 or more would be negative
                // and be escaped as a control character. Such bytes pass unchanged, so UTF-8 text
                // stays as it is.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
                    out += buf;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

std::string jsonValue(const platform::reflect::Value& v) {
    using platform::reflect::numberToText;
    if (v.isBool()) return v.asBool() ? "true" : "false";
    if (v.isInt()) return std::to_string(v.asInt());
    if (v.isUint()) return std::to_string(v.asUint());
    if (v.isNumber()) {
        const double d = v.asNumber();
        // JSON has no literal for infinity or NaN, so these are written as quoted text to keep the
        // output parseable.
        return std::isfinite(d) ? numberToText(d) : jsonString(numberToText(d));
    }
    if (v.isText()) return jsonString(v.text());
    if (v.isList()) {
        std::string out = "[";
        // A size above 1 means that something already follows the bracket, so the first item gets
        // no comma and an empty list gives [].
        for (const auto& item : v.list()) out += (out.size() > 1 ? "," : "") + jsonValue(item);
        return out + "]";
    }
    if (v.isRecord()) {
        std::string out = "{";
        for (const auto& [key, item] : v.record())
            out += (out.size() > 1 ? "," : "") + jsonString(key) + ":" + jsonValue(item);
        return out + "}";
    }
    // A value of none of the kinds above becomes null, so a key or list place is never left
    // without a value.
    return "null";
}

}  // namespace playtest
