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
//
// The file may have been written by anyone, so it is opened defensively (Database::harden): triggers
// and views it carries never run, and what it holds is bounded. A file that is not such a store (no
// database, a damaged page, a table kv of another make, a value or a store past the bounds) is
// damaged(): the caller decides what becomes of it; nothing here writes to it.
class LocalStore {
public:
    // A lock held by another program is waited for this long by each operation, then the operation
    // fails: the game goes on with its values in memory rather than freeze.
    static constexpr int kDefaultBusyTimeoutMs = 250;
    // Far above what a save holds (a few records): a larger value or store is not a save.
    static constexpr int kMaxValueBytes = 1 << 20;
    static constexpr int kMaxEntries = 256;

    // Opens or creates the file; its folder must exist. Check isOpen().
    explicit LocalStore(const std::filesystem::path& file, int busyTimeoutMs = kDefaultBusyTimeoutMs);

    // False when the file could not be opened as a store; every operation then fails.
    bool isOpen() const { return db_.has_value(); }
    // The file is there but cannot be read as a store (see above); lastError() says why.
    bool damaged() const { return damaged_; }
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
    bool fail(const DatabaseError& error);
    bool succeed();

    std::optional<Database> db_;
    std::string openError_;
    std::string lastError_;
    bool damaged_ = false;
};

}  // namespace platform::store
