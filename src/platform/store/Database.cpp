/*
 * Owns one SQLite connection and turns failed opens and failed SQL into DatabaseError, carrying
 * SQLite's message and primary code. The code and message are read from the connection itself, so
 * they must be fetched before another call on it replaces them.
 */
#include "platform/store/Database.h"

#include <sqlite3.h>

namespace platform::store {

void Database::Closer::operator()(sqlite3* db) const {
    // The v2 close tolerates statements that are not yet finalized: SQLite then frees the
    // connection after the last of them.
    sqlite3_close_v2(db);
}

Database::Database(const std::filesystem::path& file) {
    sqlite3* raw = nullptr;
    // No URI parsing: the path is a plain file name, whatever characters it holds.
    const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite hands out a handle even when opening fails; it must still be closed.
    db_.reset(raw);
    // The mask cuts an extended code to its primary one, e.g. 266 (SQLITE_IOERR_READ) to 10
    // (SQLITE_IOERR). Without a handle there is no connection message, so the text comes from the
    // code.
    if (rc != SQLITE_OK)
        throw DatabaseError(
            "cannot open " + file.string() + ": " + (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)),
            rc & 0xff);
}

bool DatabaseError::damage() const {
    return code_ == SQLITE_NOTADB || code_ == SQLITE_CORRUPT;
}

void Database::exec(const char* sql) {
    // Several statements may stand in one string; SQLite stops at the first failure, and outside a
    // transaction the earlier ones stay in effect.
    if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw DatabaseError(std::string(sql) + ": " + errorMessage(), errorCode());
}

void Database::harden(int maxValueBytes) {
    sqlite3* db = db_.get();
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, maxValueBytes);
    sqlite3_limit(db, SQLITE_LIMIT_SQL_LENGTH, 1 << 16);
    sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, 0);
    exec("PRAGMA cell_size_check=ON; PRAGMA mmap_size=0;");
}

int Database::errorCode() const {
    return sqlite3_errcode(db_.get()) & 0xff;
}

void Database::setBusyTimeout(int milliseconds) {
    sqlite3_busy_timeout(db_.get(), milliseconds);
}

bool Database::inTransaction() const {
    // SQLite switches autocommit off at BEGIN and on again when the transaction ends.
    return sqlite3_get_autocommit(db_.get()) == 0;
}

std::string Database::errorMessage() const {
    return sqlite3_errmsg(db_.get());
}

}  // namespace platform::store
