// Save databases with arbitrary rows in the store's own table, their values stored right or as any
// bytes at all, now and then beside something of someone else's (a trigger, a view, an index, a table
// of another make), opened as the game opens its saves: each store read, written back and read again.
// Nothing may crash, hang or trip a sanitizer, and what was written must read back.

#include <sqlite3.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "brenvale/utils/DataOperations.h"
#include "brenvale/utils/SaveStores.h"
#include "platform/store/ValueCodec.h"

namespace fs = std::filesystem;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

// The game's stores and the keys it reads from them, with a few of no one's.
const char* const kStores[] = {"ts", "a3126", "", "other"};
const char* const kKeys[] = {"l$", "pstats", "gameversion", "m$", "", "x"};

const char* const kCompanions[] = {
    "CREATE TRIGGER t BEFORE INSERT ON kv BEGIN DELETE FROM kv; END;",
    "CREATE TRIGGER t AFTER DELETE ON kv BEGIN SELECT 1; END;",
    "CREATE VIEW v AS SELECT * FROM kv;",
    "CREATE INDEX i ON kv(length(value));",
    "CREATE TABLE other(a, b);",
    "PRAGMA user_version = 99;",
    "PRAGMA journal_mode = WAL;",
    "DROP TABLE kv; CREATE TABLE kv(store, key, seq, value);",
    "DROP TABLE kv; CREATE VIEW kv AS SELECT 1 AS store, 2 AS key, 3 AS seq, 4 AS value;",
};

const fs::path& saves() {
    static const fs::path folder = [] {
        const fs::path made = fs::temp_directory_path() / ("fuzz-saves-" + std::to_string(getpid()));
        fs::create_directories(made);
        return made;
    }();
    return folder;
}

void makeDatabase(FuzzedDataProvider& in, const fs::path& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return;
    }
    sqlite3_exec(
        db,
        "CREATE TABLE kv( store TEXT NOT NULL, key TEXT NOT NULL, seq INTEGER NOT NULL, value BLOB NOT "
        "NULL, PRIMARY KEY(store, key))",
        nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO kv VALUES(?1, ?2, ?3, ?4)", -1, &insert, nullptr);
    const int rows = in.ConsumeIntegralInRange(0, 12);
    for (int r = 0; r < rows && insert; ++r) {
        const std::string store =
            in.ConsumeBool() ? in.PickValueInArray(kStores) : in.ConsumeRandomLengthString(8);
        const std::string key =
            in.ConsumeBool() ? in.PickValueInArray(kKeys) : in.ConsumeRandomLengthString(8);
        const std::string text = in.ConsumeRandomLengthString(200);
        std::string value = text;
        if (in.ConsumeBool()) {
            // A value as the game stores it, from a text as the documents write one.
            const auto encoded =
                platform::store::encodeValue(brenvale::utils::DataOperations::stringToTypedVariable(text));
            if (encoded) value = *encoded;
        }
        sqlite3_bind_text(insert, 1, store.data(), static_cast<int>(store.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(insert, 3, in.ConsumeIntegral<int64_t>());
        switch (in.ConsumeIntegralInRange(0, 3)) {
            case 0:
                sqlite3_bind_blob(insert, 4, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
                break;
            case 1:
                sqlite3_bind_text(insert, 4, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
                break;
            case 2:
                sqlite3_bind_double(insert, 4, in.ConsumeFloatingPoint<double>());
                break;
            default:
                sqlite3_bind_int64(insert, 4, in.ConsumeIntegral<int64_t>());
        }
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    if (in.ConsumeBool()) sqlite3_exec(db, in.PickValueInArray(kCompanions), nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    fs::remove_all(saves());
    fs::create_directories(saves());
    const fs::path file = saves() / "saves.db";
    makeDatabase(in, file);
    brenvale::utils::SaveStores stores(file);
    for (const char* store : kStores) {
        const auto held = stores.read(store);
        require(held != nullptr);
        stores.write(store, *held);
        const auto again = stores.read(store);
        require(again && again->size() == held->size());
    }
    return 0;
}
