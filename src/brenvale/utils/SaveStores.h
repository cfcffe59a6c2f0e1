#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/reflect/Value.h"

namespace platform::store {
class LocalStore;
}

namespace brenvale::utils {

// The stores of the saves: the database file while it works, memory when it does not.
// A store whose write the file refused is served from memory for the rest of the run, so
// the game reads back what it saved and carries on; the failure stays visible.
//
// A file that cannot be read as the saves (no database, a damaged page, a row that does not
// decode) is never written over: it is moved aside, next to where it was, under a name that
// says it is damaged, and a fresh file takes its place. Standard error says so, once a run.
class SaveStores {
public:
    // An empty path means there is no folder for the saves: memory only.
    explicit SaveStores(const std::filesystem::path& file);
    ~SaveStores();
    SaveStores(const SaveStores&) = delete;
    SaveStores& operator=(const SaveStores&) = delete;

    // A new record with the store's entries in their order; empty when nothing holds the store.
    platform::reflect::RecordPtr read(const std::string& store);
    // Replaces the whole store at once. False when the file refused it; memory holds it then.
    bool write(const std::string& store, const platform::reflect::Record& entries);

    // True while the file is open and holds every store as last written.
    bool persistent() const;
    // Why the saves are not persistent, or why the last read failed; empty otherwise.
    const std::string& lastError() const { return lastError_; }

    // Where a damaged file was moved; empty while none was.
    const std::filesystem::path& setAsideFile() const { return setAside_; }

private:
    // Entries in their stored form, exactly as the file would hold them.
    using Encoded = std::vector<std::pair<std::string, std::string>>;

    // Moves the damaged file aside and opens a fresh one in its place; without a fresh one, the
    // saves are kept in memory. `why` by value: it is often the closing store's own message.
    void setAside(std::string why);

    std::filesystem::path path_;
    std::filesystem::path setAside_;
    std::unique_ptr<platform::store::LocalStore> file_;
    std::map<std::string, Encoded> memory_;
    std::string lastError_;
};

}  // namespace brenvale::utils
