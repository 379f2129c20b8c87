#include "platform/db/OpenDatabases.h"

#include "platform/db/Database.h"

#include <mutex>
#include <set>

namespace db {

namespace {

std::set<Database*>& openDatabases()
{
    static std::set<Database*> databases;
    return databases;
}

// A test may open databases on several threads; the programs use them on the ui thread.
std::mutex& openDatabasesLock()
{
    static std::mutex lock;
    return lock;
}

}  // namespace

void rollBackOpenTransactions() noexcept
{
    const std::lock_guard guard(openDatabasesLock());
    for (Database* database : openDatabases())
        database->rollbackForExit();
}

void trackOpenDatabase(Database* database)
{
    const std::lock_guard guard(openDatabasesLock());
    openDatabases().insert(database);
}

void untrackOpenDatabase(Database* database)
{
    const std::lock_guard guard(openDatabasesLock());
    openDatabases().erase(database);
}

}  // namespace db
