/*
 * Reads and writes whole numbers in loosely typed records, falling back to 0 instead of failing.
 */
#include "game/RecordLists.h"

#include <cmath>

namespace game {

using platform::reflect::Value;

namespace {

int32_t whole(const Value& v) {
    const double n = v.isNumeric() ? v.toNumber() : 0;
    // The range test precedes the cast, which is undefined outside int32_t: 3e9 and NaN read 0,
    // while 2.7 is cut to 2.
    return std::isfinite(n) && n >= INT32_MIN && n <= INT32_MAX ? static_cast<int32_t>(n) : 0;
}

}  // namespace

int32_t recordInteger(const platform::reflect::Record& record, const std::string& key) {
    return whole(record.get(key));
}

int32_t listInteger(const platform::reflect::Record& record, const std::string& list, size_t index) {
    const Value* held = record.find(list);
    return held && held->isList() && index < held->list().size() ? whole(held->list()[index]) : 0;
}

void setListInteger(platform::reflect::Record& record, const std::string& list, size_t index, int32_t value) {
    Value* held = record.find(list);
    // A value that is not a list is replaced, and the pointer must then be looked up again.
    if (!held || !held->isList()) {
        record.set(list, Value::newList());
        held = record.find(list);
    }
    auto& items = held->list();
    while (items.size() <= index) items.emplace_back(int32_t{0});
    items[index] = value;
}

}  // namespace game
