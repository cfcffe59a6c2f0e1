// Save files that anyone may have written: the store never runs what they carry, never waits long, and
// says when a file is not one it can read.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/store/Database.h"
#include "platform/store/LocalStore.h"
#include "platform/store/Statement.h"
#include "support/TempFolder.h"

namespace platform::store {
namespace {

using reflect::Record;
using reflect::Value;

Record entries(std::initializer_list<std::pair<const char*, Value>> values) {
    Record record;
    for (const auto& [key, value] : values) record.set(key, value);
    return record;
}

class LocalStoreHostileTest : public ::testing::Test {
protected:
    // Leaves a valid file behind, because the SQL in the tests names the kv table that this write
    // creates. The temporary store is destroyed at the end of the statement, before a test touches
    // the file.
    void SetUp() override {
        ASSERT_TRUE(LocalStore(file).write("ts", entries({{"gameversion", Value(0.01)}})));
    }
    // Runs SQL on the file as another program would, with none of the store's defences.
    void tamper(const char* sql) const { Database(file).exec(sql); }

    support::TempFolder dir;
    // Initialised from dir, so it has to stay declared after it.
    const std::filesystem::path file = dir / "saves.db";
};

TEST_F(LocalStoreHostileTest, TriggersAndViewsOfTheFileNeverRun) {
    // One empties the table at every write, one never ends (a four-way join of a thousand rows), one
    // would swallow writes through a view.
    tamper(
        "CREATE TABLE big(x);"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
        "INSERT INTO big SELECT i FROM n;"
        "CREATE TRIGGER wipe AFTER INSERT ON kv BEGIN DELETE FROM kv; END;"
        "CREATE TRIGGER forever BEFORE INSERT ON kv BEGIN SELECT count(*) FROM big a, big b, big c, big d; "
        "END;"
        "CREATE VIEW everything AS SELECT * FROM kv;");
    // Opened after the tampering: foreign triggers, a view and an extra table do not make the file
    // damaged as long as kv itself is intact.
    LocalStore store(file);
    ASSERT_TRUE(store.isOpen()) << store.lastError();
    EXPECT_FALSE(store.damaged());
    // With the trigger "forever" active, each insert would first count 1000^4 = 10^12 row
    // combinations, so this call returning at all is part of the check.
    ASSERT_TRUE(store.write("ts", entries({{"gameversion", Value(0.01)}, {"pstats", Value(7)}})))
        << store.lastError();
    const auto content = store.read("ts");
    ASSERT_TRUE(content) << store.lastError();
    // Had "wipe" run, the table would be empty after the last insert.
    EXPECT_EQ(content->entries->size(), 2u);
}

TEST_F(LocalStoreHostileTest, AFileThatIsNoStoreOfOursIsDamaged) {
    struct Case {
        const char* what;
        std::function<void()> spoil;
    };
    // Opening with both in and out keeps the rest of the file, where out alone would truncate it.
    // The stream closes on return, so the bytes are written before the store opens the file.
    const auto overwrite = [&](std::uintmax_t at, const std::string& bytes) {
        std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
        out.seekp(static_cast<std::streamoff>(at));
        out << bytes;
    };
    // Offset 4096 + 8 lies eight bytes into the second page when pages are 4096 bytes long.
    const Case cases[] = {
        {"random bytes",
         [&] { std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(4096, '\x5a'); }},
        // The header stays; the table's page does not.
        {"a damaged page", [&] { overwrite(4096 + 8, std::string(64, '\xff')); }},
        {"a view in place of the table",
         [&] {
             // The view answers to the table's name and has its four columns, so a look at names
             // alone would not tell them apart.
             tamper(
                 "DROP TABLE kv; CREATE TABLE t(store, key, seq, value); CREATE VIEW kv AS SELECT * FROM t;");
         }},
        {"an index that computes at every write",
         [&] { tamper("CREATE INDEX heavy ON kv(length(value) * 2);"); }},
        {"a table of another make",
         [&] {
             // The columns match again, but the CHECK would have its expression evaluated at each
             // insert.
             tamper("DROP TABLE kv; CREATE TABLE kv(store, key, seq, value, CHECK (length(value) < 1e9));");
         }},
        {"too many entries",
         [&] {
             // Adds 300 small rows to the one already written, 301 in all, so their number and not
             // their size is at fault.
             tamper(
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                 "INSERT INTO kv SELECT 'ts', 'k' || i, i, 'n' FROM n;");
         }},
        {"a value past the bound",
         [&] { tamper("INSERT INTO kv VALUES('ts', 'huge', 9, zeroblob(2000000));"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case left a spoiled file; each case has to start from a sound one.
        std::filesystem::remove(file);
        ASSERT_TRUE(LocalStore(file).write("ts", entries({{"gameversion", Value(0.01)}})));
        c.spoil();
        LocalStore store(file);
        // Damage may show on opening or not until the read, so both are accepted. That is why
        // damaged() is asked after the read.
        if (store.isOpen()) {
            EXPECT_FALSE(store.read("ts"));
        }
        EXPECT_TRUE(store.damaged()) << store.lastError();
        EXPECT_FALSE(store.lastError().empty());
    }
}

TEST_F(LocalStoreHostileTest, AFileThatCannotBeOpenedOrIsLockedIsNotDamaged) {
    const std::filesystem::path missing = dir / "no folder" / "saves.db";
    EXPECT_FALSE(LocalStore(missing).damaged());
    // The exclusive transaction makes the read fail although the file's content is sound, and a
    // caller must be able to tell that from damage.
    Database other(file);
    other.exec("BEGIN EXCLUSIVE");
    LocalStore locked(file, 20);
    EXPECT_FALSE(locked.read("ts"));
    EXPECT_FALSE(locked.damaged()) << locked.lastError();
    other.exec("ROLLBACK");
}

}  // namespace
}  // namespace platform::store
