#pragma once
// What this process's connections hold of their database files' locks: write transactions
// with their savepoints, read snapshots, and transactions begun by a statement of their
// own (BEGIN). While one is held other users cannot write, or cannot commit; the ui asks
// here before it shows anything that waits for the user.

#include <QStringList>

namespace db {

// True when a connection of this process holds a lock now; one counter read.
bool anyLockHeld() noexcept;
// One line per connection that holds a lock, naming what it holds and the database file;
// empty when none.
QStringList heldLocks();

// Internal to platform/db: a connection's hold began (+1) or ended (-1).
void countHold(int change) noexcept;

}  // namespace db
