#include "platform/db/GroupCommit.h"

#include "platform/db/Error.h"

namespace db {

namespace group_commit {

// How often an open batch asks whether another user's write waits for it: rarely enough
// that the question costs nothing beside the items, often enough that the other waits
// little longer than an item and the commit.
constexpr std::chrono::milliseconds kLookInterval{10};

}  // namespace group_commit

GroupCommit::GroupCommit(const Connection& connection, int maxItems, std::chrono::milliseconds maxAge)
    : connection_(connection), maxItems_(maxItems), maxAge_(maxAge)
{
}

void GroupCommit::beginItem()
{
    if (batch_) {
        checkBatchAlive();
        itemBegun_ = Clock::now();
        return;
    }
    batch_.emplace(connection_);
    // The age counts from the moment the batch holds the write lock.
    begun_ = itemBegun_ = lastLook_ = Clock::now();
    items_ = 0;
}

bool GroupCommit::itemDone(const std::function<void()>& beforeCommit)
{
    if (!batch_)
        return false;
    ++items_;
    const Clock::time_point now = Clock::now();
    lastItem_ = now - itemBegun_;
    if (!due(now))
        return false;
    if (beforeCommit)
        beforeCommit();
    commit();
    lastCommit_ = Clock::now() - now;
    return true;
}

bool GroupCommit::due(Clock::time_point now)
{
    if (items_ >= maxItems_ || now - begun_ + lastItem_ + lastCommit_ >= maxAge_)
        return true;
    if (now - lastLook_ < group_commit::kLookInterval)
        return false;
    lastLook_ = now;
    return connection_.writerWaits();
}

void GroupCommit::commit()
{
    if (!batch_)
        return;
    checkBatchAlive();
    const Clock::time_point started = Clock::now();
    try {
        batch_->commit();
    } catch (...) {
        batch_.reset();
        throw;
    }
    batch_.reset();
    lastCommit_ = Clock::now() - started;
}

void GroupCommit::rollback()
{
    batch_.reset();
}

void GroupCommit::checkBatchAlive()
{
    if (connection_.inTransaction())
        return;
    batch_.reset();
    const QString cause = connection_.rollbackCause();
    throw Error(Error::Kind::General,
                QStringLiteral("Die Datenbank hat die offenen Einträge zurückgesetzt; sie wurden nicht gespeichert.")
                    + (cause.isEmpty() ? QString() : QStringLiteral(" Ursache: ") + cause));
}

}  // namespace db
