#pragma once
// An all-or-nothing write: begins a write transaction at once (BEGIN IMMEDIATE, so that
// a read followed by a write never fails busy half-way while another process writes)
// and rolls it back when the guard ends without commit(). A guard inside another
// becomes a savepoint of the outer transaction.

#include "platform/db/Connection.h"

#include <memory>

namespace db {

class Transaction {
public:
    // Begins the transaction; waits for another writer up to the busy timeout.
    explicit Transaction(const Connection& connection);
    // Rolls back unless committed.
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Makes the writes permanent; on failure the guard still rolls back.
    void commit();

private:
    std::shared_ptr<Database> database_;
    bool open_ = true;
};

}  // namespace db
