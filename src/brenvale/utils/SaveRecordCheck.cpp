/*
 * Walks a stored value and a pattern side by side and stops at the first mismatch. conformsTo goes
 * through the pattern's fields and hands each to sameShape, which calls conformsTo again for a
 * nested record and itself for list items. Neither side is changed.
 */
#include "brenvale/utils/SaveRecordCheck.h"

namespace brenvale::utils {

using platform::reflect::List;
using platform::reflect::Record;
using platform::reflect::Value;

namespace {

bool sameShape(const Value& stored, const Value& pattern) {
    // A none in the pattern accepts a stored value of whatever kind, though conformsTo still wants
    // the key present.
    if (pattern.isNone()) return true;
    if (pattern.isNumeric()) return stored.isNumeric();
    if (pattern.isBool()) return stored.isBool();
    if (pattern.isText()) return stored.isText();
    if (pattern.isRecord()) return conformsTo(stored, pattern.record());
    if (pattern.isList()) {
        if (!stored.isList()) return false;
        const List& items = stored.list();
        const List& expected = pattern.list();
        if (items.size() != expected.size()) return false;
        for (size_t i = 0; i < items.size(); ++i)
            if (!sameShape(items[i], expected[i])) return false;
        return true;
    }
    return false;  // objects are never stored
}

}  // namespace

bool conformsTo(const Value& stored, const Record& pattern) {
    if (!stored.isRecord()) return false;
    const Record& record = stored.record();
    for (const auto& [key, expected] : pattern) {
        const Value* value = record.find(key);
        if (!value || !sameShape(*value, expected)) return false;
    }
    return true;
}

}  // namespace brenvale::utils
