#include "platform/store/Transaction.h"

#include <sqlite3.h>

#include "platform/store/Database.h"

namespace platform::store {

Transaction::Transaction(Database& db) : db_(db) {
    db_.exec("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    // A failed COMMIT can leave the transaction open; it must not leak into the next operation.
    if (!committed_ && db_.inTransaction()) sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() {
    db_.exec("COMMIT");
    committed_ = true;
}

}  // namespace platform::store
