/*
 * Runs one prepared SQL statement: bind the parameters, step to each row, read its columns, then
 * reset before binding again for another run. The bind calls return the statement, so they chain
 * into step. Failures in preparing, binding or stepping become DatabaseError.
 */
#include "platform/store/Statement.h"

#include <sqlite3.h>

#include <string>

#include "platform/store/Database.h"

namespace platform::store {

namespace {

// SQLite binds NULL for a null pointer, whatever the length; an empty view must stay empty.
const char* nonNull(std::string_view bytes) {
    return bytes.data() ? bytes.data() : "";
}

}  // namespace

void Statement::Finalizer::operator()(sqlite3_stmt* stmt) const {
    sqlite3_finalize(stmt);
}

Statement::Statement(Database& db, std::string_view sql) : db_(db) {
    sqlite3_stmt* raw = nullptr;
    // The length is passed along, so the view needs no terminating zero. SQLite compiles just the
    // first statement of the text and the null tail pointer drops the rest.
    if (sqlite3_prepare_v2(db.handle(), sql.data(), static_cast<int>(sql.size()), &raw, nullptr) != SQLITE_OK)
        throw DatabaseError(std::string(sql) + ": " + db.errorMessage(), db.errorCode());
    stmt_.reset(raw);
}

Statement& Statement::bindText(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite take its copy during the call, so the caller's buffer may go
    // away before step. A bind error carries code 0, so damage() is false for it.
    if (sqlite3_bind_text(stmt_.get(), index, nonNull(text), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT) != SQLITE_OK)
        throw DatabaseError("bind: " + db_.errorMessage());
    return *this;
}

Statement& Statement::bindBlob(int index, std::string_view bytes) {
    if (sqlite3_bind_blob(stmt_.get(), index, nonNull(bytes), static_cast<int>(bytes.size()),
                          SQLITE_TRANSIENT) != SQLITE_OK)
        throw DatabaseError("bind: " + db_.errorMessage());
    return *this;
}

Statement& Statement::bindInt(int index, int64_t value) {
    // SQLite refuses an index outside the statement's parameters, and also a bind on a statement
    // that was stepped but not reset.
    if (sqlite3_bind_int64(stmt_.get(), index, value) != SQLITE_OK)
        throw DatabaseError("bind: " + db_.errorMessage());
    return *this;
}

bool Statement::step() {
    const int rc = sqlite3_step(stmt_.get());
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw DatabaseError(std::string(sqlite3_sql(stmt_.get())) + ": " + db_.errorMessage(), db_.errorCode());
}

void Statement::reset() {
    // The result is dropped because it repeats the error of the last step, which step has already
    // thrown.
    sqlite3_reset(stmt_.get());
}

std::string_view Statement::columnText(int column) const {
    // The pointer first, then the size: asking for the size first may convert the value again.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_.get(), column));
    const int size = sqlite3_column_bytes(stmt_.get(), column);
    // The explicit size keeps zero bytes inside the text. NULL and empty text both come back as an
    // empty view.
    return text ? std::string_view(text, static_cast<size_t>(size)) : std::string_view();
}

std::string_view Statement::columnBlob(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt_.get(), column));
    const int size = sqlite3_column_bytes(stmt_.get(), column);
    // SQLite gives a null pointer for a zero-length blob, so it reads the same as NULL.
    return bytes ? std::string_view(bytes, static_cast<size_t>(size)) : std::string_view();
}

}  // namespace platform::store
