#include "quandor/worklist/WorkListWalk.h"

#include "platform/db/Recordset.h"

namespace worklist {

WorkListWalk::WorkListWalk(std::shared_ptr<db::Recordset> list, std::chrono::milliseconds interval)
    : list_(std::move(list)), interval_(interval), beforeWindow_([this] { removeDoneQuietly(); })
{
    sinceRemoval_.start();
}

WorkListWalk::~WorkListWalk()
{
    removeDoneQuietly();
}

bool WorkListWalk::next()
{
    if (done_ > 0 && sinceRemoval_.elapsed() >= interval_.count())
        removeDone();
    if (done_ >= list_->recordCount())
        return false;
    list_->setAbsolutePosition(done_ + 1);
    return true;
}

void WorkListWalk::done()
{
    ++done_;
}

int WorkListWalk::rowsLeft() const
{
    return list_->recordCount() - done_;
}

void WorkListWalk::removeDone()
{
    const int done = done_;
    done_ = 0;
    list_->deleteFirstRows(done);
    sinceRemoval_.start();
}

void WorkListWalk::removeDoneQuietly() noexcept
{
    // The work list is held in memory: taking rows out of it fails only on a walk that lost
    // count of its rows, and neither a destructor nor a box about to show can tell that.
    try {
        removeDone();
    } catch (...) {
    }
}

}  // namespace worklist
