#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

struct sqlite3;

namespace platform::store {

// A failed SQLite call; the message is SQLite's own, prefixed with what was attempted.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One open SQLite connection. Opening creates the file, never its folder.
class Database {
public:
    // Throws DatabaseError when the file cannot be opened or created.
    explicit Database(const std::filesystem::path& file);

    // Runs statements that return no rows the caller needs. Throws DatabaseError.
    void exec(const char* sql);
    void setBusyTimeout(int milliseconds);
    // True between BEGIN and COMMIT/ROLLBACK, including a transaction a failed COMMIT left open.
    bool inTransaction() const;
    // SQLite's message for the last failed call on this connection.
    std::string errorMessage() const;

    sqlite3* handle() const { return db_.get(); }

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    std::unique_ptr<sqlite3, Closer> db_;
};

}  // namespace platform::store
