#include "platform/db/OpenDatabases.h"

#include "platform/db/Database.h"

#include <mutex>
#include <set>

namespace db {

namespace {

// Never destroyed: a database held by a static of its own may close after this file's
// statics are gone, at the program's exit.
std::set<Database*>& openDatabases()
{
    static auto* databases = new std::set<Database*>;
    return *databases;
}

// A test may open databases on several threads; the programs use them on the ui thread.
std::mutex& openDatabasesLock()
{
    static auto* lock = new std::mutex;
    return *lock;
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

void forEachOpenDatabase(const std::function<void(const Database&)>& visit)
{
    const std::lock_guard guard(openDatabasesLock());
    for (const Database* database : openDatabases())
        visit(*database);
}

}  // namespace db
