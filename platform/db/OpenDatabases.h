#pragma once
// The databases this process holds open, so that a program ending at once (a
// termination signal in a box or a long run) rolls back what it has not committed, and
// the ui can tell what they hold before it shows a box.

#include <functional>

namespace db {

class Database;

// Rolls back every open transaction of every database of this process and removes the
// emptied journals; the connections stay open. Never throws.
void rollBackOpenTransactions() noexcept;

// Internal to platform/db: a database enters the list when opened and leaves it when closed.
void trackOpenDatabase(Database* database);
void untrackOpenDatabase(Database* database);
// Internal to platform/db: calls visit for every open database, under the list's lock.
void forEachOpenDatabase(const std::function<void(const Database&)>& visit);

}  // namespace db
