#pragma once

namespace platform::store {

class Database;

// A write transaction that rolls back unless committed. BEGIN IMMEDIATE takes the write
// lock at once, so a busy or read-only database fails before anything is changed.
class Transaction {
public:
    // Throws DatabaseError.
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Throws DatabaseError; the destructor then rolls back.
    void commit();

private:
    Database& db_;
    bool committed_ = false;
};

}  // namespace platform::store
