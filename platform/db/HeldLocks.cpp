#include "platform/db/HeldLocks.h"

#include "platform/db/Database.h"
#include "platform/db/OpenDatabases.h"

#include <atomic>

namespace db {

namespace {

// Connections that hold a lock now; kept by their own threads, read by any.
std::atomic<int> connectionsHolding{0};

}  // namespace

bool anyLockHeld() noexcept
{
    return connectionsHolding.load(std::memory_order_relaxed) > 0;
}

QStringList heldLocks()
{
    QStringList held;
    if (!anyLockHeld())
        return held;
    forEachOpenDatabase([&held](const Database& database) {
        const QString lock = database.heldLock();
        if (!lock.isEmpty())
            held.append(lock);
    });
    return held;
}

void countHold(int change) noexcept
{
    connectionsHolding.fetch_add(change, std::memory_order_relaxed);
}

}  // namespace db
