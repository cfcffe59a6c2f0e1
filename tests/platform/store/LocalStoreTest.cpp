/*
 * Checks that a LocalStore gives back what was written to it, through write, setValue, clear and
 * read on a real file in a temporary folder. Failures are expected as false or empty results with
 * a text in lastError, and a failed change must leave the earlier save as it was. Some tests open
 * a second Database on the same file to lock it or to alter a row behind the store's back. The
 * fixture's readAll turns a failed read into a test failure and an empty record, so the tests can
 * go on comparing.
 */
#include "platform/store/LocalStore.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/reflect/ClassBuilder.h"
#include "platform/store/Database.h"
#include "platform/store/SameValue.h"
#include "platform/store/Statement.h"
#include "platform/store/ValueCases.h"
#include "support/TempFolder.h"
#include "support/ValueMatchers.h"

using namespace platform::store;
using namespace platform::store::test;
using platform::reflect::Record;
using platform::reflect::RecordPtr;
using platform::reflect::Value;

namespace {

// A value of this class has no stored form, which makes it the way to provoke a refused write.
class Opaque : public platform::reflect::Object {
    BV_REFLECT(Opaque)
};

const platform::reflect::ClassInfo& Opaque::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<Opaque>("test::Opaque").build();
    return info;
}

// Sets the entries in the order listed, which the checks on key order rely on.
RecordPtr recordOf(std::initializer_list<std::pair<const char*, Value>> entries) {
    auto record = std::make_shared<Record>();
    for (const auto& [key, value] : entries) record->set(key, value);
    return record;
}

// Follows the record's own order, so comparing the result with a vector checks the order as well
// as the keys.
std::vector<std::string> keysOf(const Record& record) {
    std::vector<std::string> keys;
    for (const auto& entry : record) keys.push_back(entry.first);
    return keys;
}

class LocalStoreTest : public ::testing::Test {
protected:
    // The whole store, or an empty record after failing the test.
    RecordPtr readAll(LocalStore& store, const std::string& name) {
        // Uses EXPECT and not ASSERT, since ASSERT returns without a value and cannot stand in a
        // function that returns one. The empty record lets callers dereference the result even
        // after a failure.
        auto content = store.read(name);
        EXPECT_TRUE(content) << store.lastError();
        if (!content) return std::make_shared<Record>();
        EXPECT_TRUE(content->illFormedKeys.empty());
        return content->entries;
    }

    support::TempFolder dir;
    const std::filesystem::path file = dir.path() / "saves.db";
};

}  // namespace

TEST_F(LocalStoreTest, KeepsEveryKindExactlyAcrossReopening) {
    Record entries;
    for (const auto& [name, value] : valueCases()) entries.set(name, value);
    {
        // The block destroys this store before the next one opens, so the values checked below
        // come from the file and not from memory.
        LocalStore store(file);
        ASSERT_TRUE(store.isOpen()) << store.lastError();
        ASSERT_TRUE(store.write("ts", entries)) << store.lastError();
        EXPECT_TRUE(store.lastError().empty());
    }
    LocalStore store(file);
    const RecordPtr back = readAll(store, "ts");
    // With equal sizes, finding each written key below also proves that nothing extra came back.
    ASSERT_EQ(back->size(), entries.size());
    for (const auto& [name, value] : entries) {
        const Value* stored = back->find(name);
        ASSERT_TRUE(stored) << name;
        // Compares by bits, so that a lost sign on -0 or a changed NaN is noticed.
        EXPECT_TRUE(sameValue(value, *stored)) << name;
    }
}

TEST_F(LocalStoreTest, WriteReplacesTheWholeStoreAndKeepsItsOrder) {
    LocalStore store(file);
    ASSERT_TRUE(
        store.write("ts", *recordOf({{"l$", Value(1)}, {"pstats", Value(2)}, {"gameversion", Value(0.01)}})));
    // Leaves out pstats and gameversion and moves l$ to the end. The old keys must vanish, and l$
    // must take its new last place instead of keeping its first one.
    ASSERT_TRUE(store.write("ts", *recordOf({{"zeta", Value(3)}, {"alpha", Value(4)}, {"l$", Value(5)}})));
    const RecordPtr back = readAll(store, "ts");
    EXPECT_EQ(keysOf(*back), (std::vector<std::string>{"zeta", "alpha", "l$"}));
    EXPECT_THAT(back->get("l$"), support::DeepEquals(Value(5)));

    // Writing an empty record empties the store, and reading it afterwards still succeeds.
    ASSERT_TRUE(store.write("ts", Record()));
    EXPECT_TRUE(readAll(store, "ts")->empty());
}

TEST_F(LocalStoreTest, SetValueAppendsNewKeysAndKeepsThePlaceOfKnownOnes) {
    LocalStore store(file);
    ASSERT_TRUE(store.setValue("ts", "b", Value(1)));
    ASSERT_TRUE(store.setValue("ts", "a", Value(2)));
    // Changes the value of b but not its place: the order stays b, a, c, which neither sorting nor
    // moving b to the end would give.
    ASSERT_TRUE(store.setValue("ts", "b", Value("changed")));
    ASSERT_TRUE(store.setValue("ts", "c", Value(3)));
    const RecordPtr back = readAll(store, "ts");
    EXPECT_EQ(keysOf(*back), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_THAT(back->get("b"), support::DeepEquals(Value("changed")));
}

TEST_F(LocalStoreTest, StoresInOneFileStayApart) {
    LocalStore store(file);
    // Both stores use the key m$, so a row is identified by store and key together.
    ASSERT_TRUE(store.write("ts", *recordOf({{"m$", Value("of ts")}, {"pstats", Value(1)}})));
    ASSERT_TRUE(store.write("a3126", *recordOf({{"m$", Value("of a3126")}})));
    ASSERT_TRUE(store.setValue("ts", "extra", Value(true)));
    EXPECT_EQ(keysOf(*readAll(store, "ts")), (std::vector<std::string>{"m$", "pstats", "extra"}));

    ASSERT_TRUE(store.clear("ts"));
    EXPECT_TRUE(readAll(store, "ts")->empty());
    const RecordPtr other = readAll(store, "a3126");
    EXPECT_EQ(keysOf(*other), (std::vector<std::string>{"m$"}));
    EXPECT_THAT(other->get("m$"), support::DeepEquals(Value("of a3126")));
    // A name that was never written reads as an empty store, not as a failure.
    EXPECT_TRUE(readAll(store, "never written")->empty());
}

TEST_F(LocalStoreTest, AnUnstorableValueChangesNothing) {
    LocalStore store(file);
    const RecordPtr before = recordOf({{"kept", Value(1)}});
    ASSERT_TRUE(store.write("ts", *before));
    // "fine" comes before "bad", so a write that gave up halfway without undoing its work would
    // leave "fine" behind or lose "kept".
    const RecordPtr withObject = recordOf({{"fine", Value(2)}, {"bad", Value(std::make_shared<Opaque>())}});
    EXPECT_FALSE(store.write("ts", *withObject));
    // The message has to name the key that could not be stored.
    EXPECT_NE(store.lastError().find("bad"), std::string::npos) << store.lastError();
    EXPECT_FALSE(store.setValue("ts", "bad", Value(std::make_shared<Opaque>())));
    EXPECT_THAT(Value(readAll(store, "ts")), support::DeepEquals(Value(before)));
}

TEST_F(LocalStoreTest, AnUnusableFileFailsEveryOperation) {
    std::filesystem::create_directory(dir.path() / "folder");
    std::ofstream(dir.path() / "garbage.db") << std::string(8192, 'x');
    const std::pair<const char*, std::filesystem::path> cases[] = {
        {"missing folder", dir.path() / "missing" / "saves.db"},
        {"a folder", dir.path() / "folder"},
        {"not a database", dir.path() / "garbage.db"},
    };
    for (const auto& [name, path] : cases) {
        SCOPED_TRACE(name);
        // The constructor reports failure through isOpen and lastError, and later calls on the
        // store must fail cleanly too.
        LocalStore store(path);
        EXPECT_FALSE(store.isOpen());
        EXPECT_FALSE(store.lastError().empty());
        EXPECT_FALSE(store.write("ts", *recordOf({{"a", Value(1)}})));
        EXPECT_FALSE(store.setValue("ts", "a", Value(1)));
        EXPECT_FALSE(store.clear("ts"));
        EXPECT_FALSE(store.read("ts"));
        EXPECT_FALSE(store.lastError().empty());
    }
}

TEST_F(LocalStoreTest, ALockedDatabaseRefusesWritesAndKeepsTheSave) {
    LocalStore store(file, 20);
    const RecordPtr saved = recordOf({{"gameversion", Value(0.01)}});
    ASSERT_TRUE(store.write("ts", *saved));
    {
        Database other(file);
        // The lock is taken while the store is already open, so it is the single operations that
        // must fail here, not the opening.
        other.exec("BEGIN EXCLUSIVE");
        EXPECT_FALSE(store.write("ts", *recordOf({{"lost", Value(1)}})));
        EXPECT_FALSE(store.lastError().empty());
        EXPECT_FALSE(store.setValue("ts", "lost", Value(1)));
        EXPECT_FALSE(store.clear("ts"));
        EXPECT_FALSE(store.read("ts"));
        other.exec("ROLLBACK");
    }
    EXPECT_THAT(Value(readAll(store, "ts")), support::DeepEquals(Value(saved)));
    // The same store object works again once the lock is gone, without being reopened.
    EXPECT_TRUE(store.write("ts", *recordOf({{"later", Value(2)}}))) << store.lastError();
}

TEST_F(LocalStoreTest, ADamagedRowReadsAsIllFormed) {
    // "r2:1:ai1;" announces two entries but holds one, the key a with the int 1. The last case
    // announces 999999999 bytes and has three.
    const std::pair<const char*, std::string> damage[] = {
        {"cut short", "r2:1:ai1;"},
        {"garbage", "\xff\xfe garbage"},
        {"empty", ""},
        {"length past the end", "s999999999:abc"},
    };
    for (const auto& [name, bytes] : damage) {
        SCOPED_TRACE(name);
        LocalStore store(file);
        // Also replaces the row damaged by the previous case, as the file is shared by the whole
        // loop.
        ASSERT_TRUE(
            store.write("ts", *recordOf({{"first", Value(1)}, {"bad", Value(2)}, {"last", Value(3)}})));
        {
            Database raw(file);
            // Goes around the store's encoding and changes the bytes of one row in place, leaving
            // its key and position alone.
            Statement(raw, "UPDATE kv SET value = ?1 WHERE store = 'ts' AND key = 'bad'")
                .bindBlob(1, bytes)
                .step();
        }
        const auto content = store.read("ts");
        // One bad row does not fail the read: its neighbours come back in order and its key is
        // listed apart.
        ASSERT_TRUE(content) << store.lastError();
        EXPECT_EQ(keysOf(*content->entries), (std::vector<std::string>{"first", "last"}));
        EXPECT_EQ(content->illFormedKeys, (std::vector<std::string>{"bad"}));
    }
}
