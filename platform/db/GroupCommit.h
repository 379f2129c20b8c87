#pragma once
// Many small all-or-nothing writes committed together. The caller writes each item under
// a db::Transaction of its own, which inside the batch is a savepoint: an item's rows
// commit or roll back together, while the batch reaches the disk once for many items. The
// batch commits when maxItems items are done or maxAge has passed since it began, and
// whenever the caller calls commit() (before it shows a box or pauses, and at its end), so
// that other users wait at most one batch. A batch begins only when the next item starts,
// so no transaction is open between a commit and that item. The items of a batch not yet
// committed are lost when the program ends suddenly.

#include "platform/db/Transaction.h"

#include <chrono>
#include <functional>
#include <optional>

namespace db {

class GroupCommit {
public:
    // A batch writer on connection; nothing begins yet.
    GroupCommit(const Connection& connection, int maxItems, std::chrono::milliseconds maxAge);

    // Begins the batch for the next item when none is open. Fails when the database has
    // rolled the open batch back by itself (after a failure of the disk): its items are lost.
    void beginItem();
    // Counts a finished item, whether its savepoint was released or rolled back; commits
    // the batch when it is due, right after beforeCommit (whose throw leaves the batch
    // open). True when it committed.
    bool itemDone(const std::function<void()>& beforeCommit = {});
    // Commits the open batch now; nothing happens without one. When the commit fails, the
    // batch is rolled back and its items are lost.
    void commit();
    // Rolls the open batch back now; its items are lost. Nothing happens without one.
    void rollback();

private:
    // Fails, and forgets the batch, when it is no longer open in the database.
    void checkBatchAlive();

    Connection connection_;
    int maxItems_;
    std::chrono::milliseconds maxAge_;
    std::optional<Transaction> batch_;  // rolls back an open batch when the writer ends
    std::chrono::steady_clock::time_point begun_;
    int items_ = 0;
};

}  // namespace db
