#pragma once
// Many look-ups under one shared lock of the database file instead of one lock per
// statement: a deferred transaction that writes nothing. renew() ends it and begins the
// next, so that other users' writes get their turn between batches. Inside an open
// transaction it does nothing. No writes on the connection while it lives.

#include "platform/db/Connection.h"

#include <memory>

namespace db {

class ReadSnapshot {
public:
    // Begins the snapshot unless a transaction is open.
    explicit ReadSnapshot(const Connection& connection);
    // Ends the snapshot.
    ~ReadSnapshot();
    ReadSnapshot(const ReadSnapshot&) = delete;
    ReadSnapshot& operator=(const ReadSnapshot&) = delete;

    // Ends the snapshot and begins a new one.
    void renew();

private:
    std::shared_ptr<Database> database_;
    bool own_ = false;
};

}  // namespace db
