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
    // code: SQLite's primary result code (SQLITE_CORRUPT, ...), 0 when none applies.
    explicit DatabaseError(const std::string& what, int code = 0) : std::runtime_error(what), code_(code) {}
    int code() const { return code_; }
    // The file is no database, or a damaged one: SQLite's NOTADB and CORRUPT.
    bool damage() const;

private:
    int code_;
};

// One open SQLite connection. Opening creates the file, never its folder.
class Database {
public:
    // Throws DatabaseError when the file cannot be opened or created.
    explicit Database(const std::filesystem::path& file);

    // Runs statements that return no rows the caller needs. Throws DatabaseError.
    void exec(const char* sql);
    void setBusyTimeout(int milliseconds);
    // For a file that may come from anyone: its schema runs no trigger and no view, and no function
    // that is not innocuous; the schema itself cannot be written; records and statements are bounded
    // (a value to maxValueBytes); the file is read, not mapped, and every page is checked as it is.
    void harden(int maxValueBytes);
    // SQLite's primary result code of the last failed call on this connection.
    int errorCode() const;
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
