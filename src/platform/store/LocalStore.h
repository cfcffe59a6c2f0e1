#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/reflect/Value.h"
#include "platform/store/Database.h"

namespace platform::store {

// What one named store holds, keys in the order they were first written.
struct StoreContent {
    reflect::RecordPtr entries;  // never null
    // Keys whose stored value did not decode: damaged rows, left out of `entries`.
    std::vector<std::string> illFormedKeys;
};

// Named key-value stores in one database file, kept in one table keyed by (store, key).
// Every change is one transaction on a rollback journal with full syncing, so a crash or
// power loss leaves each store as it was before or after the change, never in between.
// Nothing throws: a failed operation returns false (or nullopt) and says why in lastError(),
// so the caller can keep its values in memory instead.
class LocalStore {
public:
    static constexpr int kDefaultBusyTimeoutMs = 2000;

    // Opens or creates the file; its folder must exist. Check isOpen().
    explicit LocalStore(const std::filesystem::path& file, int busyTimeoutMs = kDefaultBusyTimeoutMs);

    // False when the file could not be opened as a store; every operation then fails.
    bool isOpen() const { return db_.has_value(); }
    // Why the last operation failed; empty after a success.
    const std::string& lastError() const { return lastError_; }

    // The whole store; an unknown store is empty. nullopt when the database cannot be read.
    [[nodiscard]] std::optional<StoreContent> read(const std::string& store);
    // Replaces the whole store by the entries, in their order. Fails without changing
    // anything when a value cannot be stored (an object) or the database refuses.
    [[nodiscard]] bool write(const std::string& store, const reflect::Record& entries);
    // Writes one key: a new key goes last, a known key keeps its place.
    [[nodiscard]] bool setValue(const std::string& store, const std::string& key,
                                const reflect::Value& value);
    // Empties the store.
    [[nodiscard]] bool clear(const std::string& store);

private:
    bool fail(std::string message);
    bool succeed();

    std::optional<Database> db_;
    std::string openError_;
    std::string lastError_;
};

}  // namespace platform::store
