/*
 * Kills a process in the middle of saving, again and again, and checks that the store still holds
 * one complete save. Each round forks a child that writes two records in turn, waits for its ready
 * byte, kills it after a random delay and reopens the file. All rounds use the same file, so each
 * child starts from what the last kill left behind.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <random>

#include "platform/store/LocalStore.h"
#include "support/TempFolder.h"

using namespace platform::store;
using platform::reflect::List;
using platform::reflect::Record;
using platform::reflect::RecordPtr;
using platform::reflect::Value;

namespace {

// Large enough to span several database pages, so a kill can fall between page writes.
RecordPtr save(int generation, int levels) {
    List levelRecords;
    for (int i = 0; i < levels; ++i) {
        auto level = std::make_shared<Record>();
        level->set("num", Value(i));
        // Ratings differ between generations, 1005 against 2005 for level 5, so levels mixed from
        // two saves would match neither record.
        level->set("rating", Value(generation * 1000 + i));
        level->set("note", Value(std::string(40, static_cast<char>('a' + generation))));
        levelRecords.emplace_back(level);
    }
    auto record = std::make_shared<Record>();
    record->set("l$", Value::newList(std::move(levelRecords)));
    record->set("pstats", Value(generation));
    record->set("gameversion", Value(0.01 * generation));
    return record;
}

// The child's whole life: saves the two records in turn until killed. It tells the parent
// once the store is open, so every kill lands among the saves and not before them.
[[noreturn]] void saveUntilKilled(const std::filesystem::path& file, const Record& a, const Record& b,
                                  int ready) {
    LocalStore store(file);
    // _exit ends the child without running the exit handlers or flushing the buffers it inherited
    // from the test process. Each failure has its own code, which the parent prints as part of the
    // status.
    if (!store.isOpen()) _exit(2);
    const char byte = 1;
    if (write(ready, &byte, 1) != 1) _exit(3);
    for (bool flip = false;; flip = !flip)
        if (!store.write("ts", flip ? a : b)) _exit(4);
}

void waitUntilReady(int ready) {
    char byte = 0;
    ssize_t n;
    // A signal may interrupt the read, which is then repeated. A result of 0 means that the pipe
    // closed without a byte, because the child ended early.
    do n = read(ready, &byte, 1);
    while (n < 0 && errno == EINTR);
    ASSERT_EQ(n, 1) << "the saving child died before it was ready";
}

}  // namespace

TEST(LocalStoreCrash, AKilledSaveLeavesOneWholeSave) {
    support::TempFolder dir;
    const auto file = dir.path() / "saves.db";
    const RecordPtr initial = save(0, 3);
    // The two records differ in length as well as content, so alternating them makes the stored
    // save grow and shrink.
    const RecordPtr first = save(1, 120);
    const RecordPtr second = save(2, 90);
    {
        // The inner scope closes the store before the first fork, so no child inherits an open
        // one.
        LocalStore store(file);
        ASSERT_TRUE(store.write("ts", *initial)) << store.lastError();
    }

    // A fixed seed: the kill moments are the same on every run.
    std::mt19937 random(1106);
    std::uniform_int_distribution<int> delayMicroseconds(0, 40000);
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            saveUntilKilled(file, *first, *second, ready[1]);
        }
        // The parent must drop its own writing end, or the read would wait forever if the child
        // died before sending its byte.
        close(ready[1]);
        waitUntilReady(ready[0]);
        close(ready[0]);
        usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        // Waiting reaps the child and makes sure it is gone before the file is opened again.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Only death by SIGKILL counts; a child that exited by itself had failed to open, signal
        // or write.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the saving child stopped by itself, status " << status;

        LocalStore store(file);
        ASSERT_TRUE(store.isOpen()) << store.lastError();
        const auto content = store.read("ts");
        ASSERT_TRUE(content) << store.lastError();
        EXPECT_TRUE(content->illFormedKeys.empty());
        const Value found(content->entries);
        // Any of the three is right, depending on when the kill fell: the initial record remains
        // if no save had completed yet.
        EXPECT_TRUE(found.deepEquals(Value(initial)) || found.deepEquals(Value(first)) ||
                    found.deepEquals(Value(second)))
            << "a save that is neither record whole, keys: " << content->entries->size();
    }
}
