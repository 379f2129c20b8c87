#include "platform/db/GroupCommit.h"

#include "platform/db/Error.h"

namespace db {

GroupCommit::GroupCommit(const Connection& connection, int maxItems, std::chrono::milliseconds maxAge)
    : connection_(connection), maxItems_(maxItems), maxAge_(maxAge)
{
}

void GroupCommit::beginItem()
{
    if (batch_) {
        checkBatchAlive();
        return;
    }
    batch_.emplace(connection_);
    begun_ = std::chrono::steady_clock::now();
    items_ = 0;
}

bool GroupCommit::itemDone(const std::function<void()>& beforeCommit)
{
    if (!batch_)
        return false;
    ++items_;
    if (items_ < maxItems_ && std::chrono::steady_clock::now() - begun_ < maxAge_)
        return false;
    if (beforeCommit)
        beforeCommit();
    commit();
    return true;
}

void GroupCommit::commit()
{
    if (!batch_)
        return;
    checkBatchAlive();
    try {
        batch_->commit();
    } catch (...) {
        batch_.reset();
        throw;
    }
    batch_.reset();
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
    throw Error(Error::Kind::General,
                    QStringLiteral("Die Datenbank hat die offenen Einträge zurückgesetzt; sie wurden nicht gespeichert."));
}

}  // namespace db
