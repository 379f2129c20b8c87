#include "platform/db/OpenDatabases.h"

#include "platform/db/Database.h"

#include <set>

namespace db {

namespace {

// Databases live on the ui thread only, so the list needs no lock.
std::set<Database*>& openDatabases()
{
    static std::set<Database*> databases;
    return databases;
}

}  // namespace

void rollBackOpenTransactions() noexcept
{
    for (Database* database : openDatabases())
        database->rollbackForExit();
}

void trackOpenDatabase(Database* database)
{
    openDatabases().insert(database);
}

void untrackOpenDatabase(Database* database)
{
    openDatabases().erase(database);
}

}  // namespace db
