// The object notation: records in braces and lists in brackets inside attribute texts.
// Reading goes by position, with the quirks the shipped documents were written against;
// only what would hang or read outside the text is made safe.

#include <string_view>
#include <vector>

#include "brenvale/utils/DataOperations.h"
#include "platform/reflect/NumberText.h"

namespace brenvale::utils {

using platform::reflect::textToNumber;

namespace {

constexpr auto npos = std::string_view::npos;

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != npos;
}

// The text without its first and last characters; a shorter text has no inside.
std::string_view inner(std::string_view text) {
    return text.size() < 2 ? std::string_view() : text.substr(1, text.size() - 2);
}

}  // namespace

bool DataOperations::stringToBoolean(std::string_view text) {
    return contains(text, "true");
}

Value DataOperations::stringToTypedVariable(std::string_view text) {
    const bool boolean = contains(text, "true") || contains(text, "false");
    // A quoted text holding either word reads as a Boolean: styles are written bold:'true'.
    if (contains(text, "'")) return boolean ? Value(stringToBoolean(text)) : Value(std::string(inner(text)));
    if (boolean) return stringToBoolean(text);
    if (contains(text, ".")) return textToNumber(text);
    if (contains(text, "x")) return platform::reflect::toUint32(textToNumber(text));
    return platform::reflect::toInt32(textToNumber(text));
}

Value DataOperations::stringToArray(std::string_view text) {
    Value result = Value::newList();
    if (text.empty()) return result;
    List& items = result.list();
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        std::string_view piece = text.substr(start, comma == npos ? npos : comma - start);
        if (piece.empty()) {
            items.emplace_back(int32_t{0});
        } else {
            if (piece.front() == ' ') piece.remove_prefix(1);
            items.push_back(stringToTypedVariable(piece));
        }
        if (comma == npos) break;
        start = comma + 1;
    }
    return result;
}

Value DataOperations::stringToObject(std::string_view text) {
    Value result = Value::newRecord();
    Record& record = result.record();
    const std::string_view body = inner(text);
    size_t keyStart = 0;
    while (true) {
        const size_t colon = body.find(':', keyStart);
        if (colon == npos) break;  // no pair (left): "{}" is the empty record
        const std::string key(body.substr(keyStart, colon - keyStart));
        const size_t valueStart = colon + 1;
        const size_t nextColon = body.find(':', valueStart);

        size_t valueEnd = body.size();
        size_t nextKeyStart = npos;
        if (nextColon != npos) {
            const size_t separator = body.rfind(',', nextColon);
            const size_t blank = body.rfind(' ', nextColon);
            if (blank != npos && blank >= keyStart)
                nextKeyStart = blank + 1;
            else
                nextKeyStart = separator == npos ? 0 : separator + 1;
            // A next key that does not start past this key would read the same pair again
            // for ever; then the rest of the body is this last value.
            if (nextKeyStart <= keyStart)
                nextKeyStart = npos;
            else
                valueEnd = (separator == npos || separator < valueStart) ? valueStart : separator;
        }
        const std::string_view value = body.substr(valueStart, valueEnd - valueStart);

        if (!value.empty() && value.front() == '[') {
            // The list ends at its first "]", even one past this value's end.
            const size_t close = body.find(']', valueStart);
            const size_t listStart = valueStart + 1;
            const size_t listEnd = close == npos ? valueEnd : close;
            record.set(key, stringToArray(body.substr(listStart, listEnd - listStart)));
        } else {
            record.set(key, stringToTypedVariable(value));
        }
        if (nextKeyStart == npos) break;
        keyStart = nextKeyStart;
    }
    return result;
}

void DataOperations::setInstanceVariableValue(Record& target, const std::string& name,
                                              const std::string& text) {
    try {
        const Value* held = target.find(name);
        Value value;
        if (held && held->isNumeric())
            value = textToNumber(text);
        else if (held && held->isBool())
            value = stringToBoolean(text);
        else if (!text.empty() && text.front() == '{')
            value = stringToObject(text);
        else if (!text.empty() && text.front() == '[')
            value = stringToArray(inner(text));
        else
            value = stringToTypedVariable(text);
        target.set(name, std::move(value));
    } catch (...) {
        // A value that cannot be read leaves the target as it was.
    }
}

void DataOperations::setInstanceVariablesFromObject(const Record& source, Record& target, bool nested) {
    // A snapshot, so that a target that is (or holds) the source cannot move the entries under the loop.
    const std::vector<Record::Entry> entries(source.begin(), source.end());
    for (const auto& [key, value] : entries) {
        if (!nested) {
            setInstanceVariableValue(target, key, value.toText());
        } else if (value.isRecord()) {
            const std::vector<Record::Entry> inside(value.record().begin(), value.record().end());
            for (const auto& [innerKey, innerValue] : inside)
                setInstanceVariableValue(target, innerKey, innerValue.toText());
        }
    }
}

}  // namespace brenvale::utils
