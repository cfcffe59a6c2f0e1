/*
 * Entries sit in a vector that keeps their order, and a hash index maps each key to its position
 * there. The two must change together. New keys enter only through operator[], which set also
 * uses.
 */
#include "platform/reflect/Record.h"

namespace platform::reflect {

const Value* Record::find(const std::string& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
}

Value* Record::find(const std::string& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
}

Value Record::get(const std::string& key) const {
    const Value* v = find(key);
    return v ? *v : Value();
}

void Record::set(const std::string& key, Value value) {
    (*this)[key] = std::move(value);
}

Value& Record::operator[](const std::string& key) {
    // The current size is the position a new entry will take; for a key already present nothing
    // changes.
    auto [it, inserted] = index_.try_emplace(key, entries_.size());
    if (inserted) entries_.emplace_back(key, Value());
    // A later insertion or erase may invalidate this reference.
    return entries_[it->second].second;
}

bool Record::erase(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    entries_.erase(entries_.begin() + static_cast<ptrdiff_t>(it->second));
    // Every entry behind the erased one moved down a place, so the positions are rebuilt, at a
    // cost linear in the record's size.
    index_.clear();
    for (size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
    return true;
}

void Record::clear() {
    entries_.clear();
    index_.clear();
}

RecordPtr cloneRecord(const Record& record) {
    auto out = std::make_shared<Record>();
    for (const auto& [k, v] : record) out->set(k, v.isList() ? Value(cloneList(v.list())) : v);
    return out;
}

}  // namespace platform::reflect
