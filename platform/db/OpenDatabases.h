#pragma once
// The databases this process holds open, so that a program ending at once (a
// termination signal in a box or a long run) rolls back what it has not committed.

namespace db {

class Database;

// Rolls back every open transaction of every database of this process and removes the
// emptied journals; the connections stay open. Never throws.
void rollBackOpenTransactions() noexcept;

// Internal to platform/db: a database enters the list when opened and leaves it when closed.
void trackOpenDatabase(Database* database);
void untrackOpenDatabase(Database* database);

}  // namespace db
