#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/reflect/Value.h"

namespace platform::reflect {

// A record of the documents: keys in the order first inserted. Replacing the
// value of a key keeps its place.
class Record {
public:
    using Entry = std::pair<std::string, Value>;

    bool has(const std::string& key) const { return index_.contains(key); }
    // The value of a key, or nullptr.
    const Value* find(const std::string& key) const;
    Value* find(const std::string& key);
    // The value of a key, or none.
    Value get(const std::string& key) const;
    void set(const std::string& key, Value value);
    // Inserts none for a missing key.
    Value& operator[](const std::string& key);
    bool erase(const std::string& key);
    void clear();

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<std::string, size_t> index_;
};

// A new record with the same keys; list values are copied one level deep, other values shared.
RecordPtr cloneRecord(const Record& record);

}  // namespace platform::reflect
