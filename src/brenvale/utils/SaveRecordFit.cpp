/*
 * Builds a new record by mutual recursion: fitToPattern walks the pattern's fields and fit settles
 * each one, calling fitToPattern for a record and itself for list items. A missing stored value
 * travels down as null, or as an empty Value for a record, so nested levels are filled from the
 * pattern too.
 */
#include "brenvale/utils/SaveRecordFit.h"

namespace brenvale::utils {

using platform::reflect::List;
using platform::reflect::Record;
using platform::reflect::RecordPtr;
using platform::reflect::Value;

namespace {

bool sameKind(const Value& stored, const Value& pattern) {
    if (pattern.isNumeric()) return stored.isNumeric();
    if (pattern.isBool()) return stored.isBool();
    if (pattern.isText()) return stored.isText();
    return false;
}

// stored is null where the saves hold nothing.
Value fit(const Value* stored, const Value& pattern) {
    if (pattern.isNone()) return stored ? *stored : Value();
    if (pattern.isRecord()) return fitToPattern(stored ? *stored : Value(), pattern.record());
    if (pattern.isList()) {
        const List& expected = pattern.list();
        const List* items = stored && stored->isList() ? &stored->list() : nullptr;
        List fitted;
        fitted.reserve(expected.size());
        // With three pattern items and two stored, item 2 gets null and so the pattern's value; a
        // fourth stored item would be dropped.
        for (size_t i = 0; i < expected.size(); ++i)
            fitted.push_back(fit(items && i < items->size() ? &(*items)[i] : nullptr, expected[i]));
        return Value::newList(std::move(fitted));
    }
    if (stored && sameKind(*stored, pattern)) return *stored;
    return pattern;  // objects are never stored
}

}  // namespace

RecordPtr fitToPattern(const Value& stored, const Record& pattern) {
    auto fitted = std::make_shared<Record>();
    const Record* record = stored.isRecord() ? &stored.record() : nullptr;
    for (const auto& [key, expected] : pattern)
        fitted->set(key, fit(record ? record->find(key) : nullptr, expected));
    // Without the has test, the raw stored values would overwrite the fitted ones.
    if (record)
        for (const auto& [key, value] : *record)
            if (!pattern.has(key)) fitted->set(key, value);
    return fitted;
}

}  // namespace brenvale::utils
