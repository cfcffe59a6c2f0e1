#include "platform/store/LocalStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <utility>

#include "platform/store/Statement.h"
#include "platform/store/Transaction.h"
#include "platform/store/ValueCodec.h"

namespace platform::store {

namespace {

// The rollback journal rather than WAL: the file is whole on its own between saves (no
// -wal/-shm companions to lose or copy apart), it needs no shared memory, and saves are
// rare and small, so WAL's concurrent readers buy nothing. With synchronous=FULL a commit
// is on disk before it returns; a crash mid-commit leaves a hot journal that the next
// open rolls back. The explicit mode also undoes WAL set on the file by anyone else.
constexpr const char* kJournal =
    "PRAGMA journal_mode=DELETE;"
    "PRAGMA synchronous=FULL;";
constexpr const char* kTable =
    "CREATE TABLE IF NOT EXISTS kv("
    " store TEXT NOT NULL, key TEXT NOT NULL, seq INTEGER NOT NULL, value BLOB NOT NULL,"
    " PRIMARY KEY(store, key))";

constexpr const char* kNotOpen = "store is not open: ";

// The text SQLite keeps for the table, as an empty database made here keeps it.
const std::string& ownTableSql() {
    static const std::string sql = [] {
        Database fresh(":memory:");
        fresh.exec(kTable);
        Statement select(fresh, "SELECT sql FROM sqlite_schema WHERE name = 'kv'");
        return select.step() ? std::string(select.columnText(0)) : std::string();
    }();
    return sql;
}

// Every page readable and every record well formed, or the file is damaged.
void checkWhole(Database& db) {
    Statement check(db, "PRAGMA quick_check(1)");
    std::string verdict = check.step() ? std::string(check.columnText(0)) : std::string("no answer");
    if (verdict == "ok") return;
    std::replace(verdict.begin(), verdict.end(), '\n', ' ');  // messages are single lines
    throw DatabaseError("the file is damaged: " + verdict, SQLITE_CORRUPT);
}

// The table kv, if there is one, is the store's own: made as this class makes it, with no index of
// anyone else's (an index on an expression would run at every write). Triggers never run.
void checkOwnTable(Database& db) {
    Statement objects(db, "SELECT type, name, sql FROM sqlite_schema WHERE tbl_name = 'kv' COLLATE NOCASE");
    while (objects.step()) {
        const std::string_view type = objects.columnText(0);
        const bool automatic = objects.columnText(2).empty();
        if (type == "trigger" || (type == "index" && automatic)) continue;
        if (type == "table" && objects.columnText(2) == ownTableSql()) continue;
        throw DatabaseError("not a store of this program: it holds the " + std::string(type) + " " +
                                std::string(objects.columnText(1)),
                            SQLITE_NOTADB);
    }
}

}  // namespace

LocalStore::LocalStore(const std::filesystem::path& file, int busyTimeoutMs) {
    try {
        Database db(file);
        db.harden(kMaxValueBytes);
        db.setBusyTimeout(busyTimeoutMs);
        db.exec(kJournal);
        checkWhole(db);
        checkOwnTable(db);
        db.exec(kTable);
        db_.emplace(std::move(db));
    } catch (const DatabaseError& e) {
        openError_ = e.what();
        lastError_ = openError_;
        damaged_ = e.damage();
    }
}

std::optional<StoreContent> LocalStore::read(const std::string& store) {
    if (!db_) {
        fail(kNotOpen + openError_);
        return std::nullopt;
    }
    try {
        StoreContent content{std::make_shared<reflect::Record>(), {}};
        Statement select(*db_, "SELECT key, value FROM kv WHERE store = ?1 ORDER BY seq LIMIT ?2");
        select.bindText(1, store).bindInt(2, kMaxEntries + 1);
        for (int rows = 0; select.step(); ++rows) {
            if (rows == kMaxEntries) {
                damaged_ = true;
                fail("store " + store + " holds more than " + std::to_string(kMaxEntries) + " entries");
                return std::nullopt;
            }
            std::string key(select.columnText(0));
            if (auto value = decodeValue(select.columnBlob(1)))
                content.entries->set(key, std::move(*value));
            else
                content.illFormedKeys.push_back(std::move(key));
        }
        succeed();
        return content;
    } catch (const DatabaseError& e) {
        fail(e);
        return std::nullopt;
    }
}

bool LocalStore::write(const std::string& store, const reflect::Record& entries) {
    if (!db_) return fail(kNotOpen + openError_);
    // Everything is encoded before the transaction, so an unstorable value changes nothing.
    std::vector<std::pair<const std::string*, std::string>> rows;
    rows.reserve(entries.size());
    for (const auto& [key, value] : entries) {
        auto bytes = encodeValue(value);
        if (!bytes) return fail("store " + store + ", key " + key + ": value cannot be stored");
        rows.emplace_back(&key, std::move(*bytes));
    }
    try {
        Transaction transaction(*db_);
        Statement(*db_, "DELETE FROM kv WHERE store = ?1").bindText(1, store).step();
        Statement insert(*db_, "INSERT INTO kv(store, key, seq, value) VALUES(?1, ?2, ?3, ?4)");
        insert.bindText(1, store);
        int64_t seq = 0;
        for (const auto& [key, bytes] : rows) {
            insert.bindText(2, *key).bindInt(3, seq++).bindBlob(4, bytes).step();
            insert.reset();
        }
        transaction.commit();
        return succeed();
    } catch (const DatabaseError& e) {
        return fail(e);
    }
}

bool LocalStore::setValue(const std::string& store, const std::string& key, const reflect::Value& value) {
    if (!db_) return fail(kNotOpen + openError_);
    const auto bytes = encodeValue(value);
    if (!bytes) return fail("store " + store + ", key " + key + ": value cannot be stored");
    try {
        // One statement, so one implicit transaction: the place of a new key and its row
        // are decided under the same write lock.
        Statement upsert(*db_,
                         "INSERT INTO kv(store, key, seq, value)"
                         " VALUES(?1, ?2, (SELECT COALESCE(MAX(seq) + 1, 0) FROM kv WHERE store = ?1), ?3)"
                         " ON CONFLICT(store, key) DO UPDATE SET value = excluded.value");
        upsert.bindText(1, store).bindText(2, key).bindBlob(3, *bytes).step();
        return succeed();
    } catch (const DatabaseError& e) {
        return fail(e);
    }
}

bool LocalStore::clear(const std::string& store) {
    if (!db_) return fail(kNotOpen + openError_);
    try {
        Statement(*db_, "DELETE FROM kv WHERE store = ?1").bindText(1, store).step();
        return succeed();
    } catch (const DatabaseError& e) {
        return fail(e);
    }
}

bool LocalStore::fail(std::string message) {
    lastError_ = std::move(message);
    return false;
}

// A damaged page or a value past the bounds can first show when a statement reaches it.
bool LocalStore::fail(const DatabaseError& error) {
    if (error.damage() || error.code() == SQLITE_TOOBIG) damaged_ = true;
    return fail(std::string(error.what()));
}

bool LocalStore::succeed() {
    lastError_.clear();
    return true;
}

}  // namespace platform::store
