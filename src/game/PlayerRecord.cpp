#include "game/PlayerRecord.h"

#include <cmath>

namespace game {

using platform::reflect::Value;

namespace {

// Whole numbers of the record; anything else (missing, text, NaN) reads 0.
int32_t whole(const Value& v) {
    const double n = v.isNumeric() ? v.toNumber() : 0;
    return std::isfinite(n) && n >= INT32_MIN && n <= INT32_MAX ? static_cast<int32_t>(n) : 0;
}

}  // namespace

int32_t PlayerRecord::integer(const std::string& key) const {
    return whole(record_.get(key));
}

int32_t PlayerRecord::item(const std::string& list, size_t index) const {
    const Value held = record_.get(list);
    return held.isList() && index < held.list().size() ? whole(held.list()[index]) : 0;
}

void PlayerRecord::setItem(const std::string& list, size_t index, int32_t level) {
    Value* held = record_.find(list);
    if (!held || !held->isList()) {
        record_.set(list, Value::newList());
        held = record_.find(list);
    }
    auto& items = held->list();
    while (items.size() <= index) items.emplace_back(int32_t{0});
    items[index] = level;
}

}  // namespace game
