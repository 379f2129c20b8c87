#pragma once
// Many small all-or-nothing writes committed together. The caller writes each item under
// a db::Transaction of its own, which inside the batch is a savepoint: an item's rows
// commit or roll back together, while the batch reaches the disk once for many items. The
// batch commits when maxItems items are done, when another user's write waits for it, or
// when its age would pass maxAge before the next item and the commit are done (both
// timed as the last ones took); and whenever the caller calls commit() (before it shows a
// box or pauses, and at its end). So another user's write waits about one item and a
// commit, and never much longer than maxAge. A batch begins only when the next item
// starts, so no transaction is open between a commit and that item. The items of a batch
// not yet committed are lost when the program ends suddenly.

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
    // the batch when it is due (see above), right after beforeCommit (whose throw leaves
    // the batch open). True when it committed.
    bool itemDone(const std::function<void()>& beforeCommit = {});
    // Commits the open batch now; nothing happens without one. When the commit fails, the
    // batch is rolled back and its items are lost.
    void commit();
    // Rolls the open batch back now; its items are lost. Nothing happens without one.
    void rollback();

private:
    using Clock = std::chrono::steady_clock;

    // Fails, and forgets the batch, when it is no longer open in the database.
    void checkBatchAlive();
    // Whether the open batch is due at now, with items_ items done.
    bool due(Clock::time_point now);

    Connection connection_;
    int maxItems_;
    std::chrono::milliseconds maxAge_;
    std::optional<Transaction> batch_;  // rolls back an open batch when the writer ends
    Clock::time_point begun_;
    Clock::time_point itemBegun_;
    Clock::time_point lastLook_;    // when due() last asked whether another user waits
    Clock::duration lastItem_{};    // how long the last item took
    Clock::duration lastCommit_{};  // how long the last commit took, its beforeCommit included
    int items_ = 0;
};

}  // namespace db
