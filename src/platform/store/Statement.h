#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

struct sqlite3_stmt;

namespace platform::store {

class Database;

// One prepared statement of a Database, which must outlive it. Parameters count from 1,
// columns from 0, as in SQLite. Bound texts and blobs are copied.
class Statement {
public:
    // Throws DatabaseError when the SQL does not prepare (e.g. the table is missing).
    Statement(Database& db, std::string_view sql);

    Statement& bindText(int index, std::string_view text);
    Statement& bindBlob(int index, std::string_view bytes);
    Statement& bindInt(int index, int64_t value);

    // True when a row is ready, false when the statement has run to its end. Throws DatabaseError.
    bool step();
    // Back to the start, bindings kept, so the statement can run again.
    void reset();

    // Views into the current row, valid until the next step or reset.
    std::string_view columnText(int column) const;
    std::string_view columnBlob(int column) const;

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* stmt) const;
    };
    Database& db_;
    std::unique_ptr<sqlite3_stmt, Finalizer> stmt_;
};

}  // namespace platform::store
