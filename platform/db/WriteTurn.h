#pragma once
// Internal to platform/db: the turn that the writers of one database file take, one at a
// time, before they ask for its write lock. SQLite's lock has no queue: a waiting writer
// only gets it when one of its polls falls into the short gap between two transactions of
// another, so a process that commits short transactions back to back can keep it from
// the lock for good. A writer holds the turn from before its first attempt until it holds
// the lock (or gives up); the other process, about to begin its next transaction, finds
// the turn taken and waits for it, so the writer that waited goes next. A writer that
// found the turn taken says so while it waits, and one about to begin lets such waiters
// go first, so that a waiter the machine keeps from running a while loses its place
// neither. The turn only orders the writers, it never keeps one from a free lock: a
// holder that has left the lock free for a while counts as gone (see Database::TurnHeld).
// Nor does a waiter keep anyone behind it for long: a running waiter takes the turn
// within a few ms of its being free, so a mark of waiting that has stood beside a free
// turn for a second in all, by this connection's looks (close together) since it last
// saw no mark, is a waiter stopped (a suspended workstation, a debugger) or kept from
// running. It counts as gone until the mark is seen to go: no writer lets it go first or
// hears of it as waiting.
//
// The turn and the waiters' mark are locks of the opening (open file description locks)
// on two bytes of a small file beside the database, its name with "-turn", created at
// the first write and removed when the database closes and no other writer holds or
// waits for the turn; the kernel lets go of them when their holder closes the database
// or ends in any way. A database whose turn file cannot be opened is written without
// turns: SQLite's lock still keeps the writes apart.

#include <QByteArray>
#include <QString>

#include <optional>

namespace db {

class WriteTurn {
public:
    // The turn of the database at databasePath; nothing is opened yet.
    explicit WriteTurn(const QString& databasePath);
    // Lets go of the turn; removes the turn file when no other writer holds or waits for it.
    ~WriteTurn();
    WriteTurn(const WriteTurn&) = delete;
    WriteTurn& operator=(const WriteTurn&) = delete;

    // Takes the turn when no other writer holds it or waits for it, without waiting; true
    // when it is held now (or there is no turn file to take it on). Called again after
    // each nap of a wait, until it is true.
    bool tryTake();
    // Lets go of the turn and of the mark of waiting when held; never throws.
    void release() noexcept;
    // Whether another writer holds the turn or waits for it: while this connection holds
    // the write lock, that writer waits for it.
    bool anotherWaits();

private:
    // Opens (or creates) the turn file once; false when there is none to use.
    bool open();
    // Closes the turn file; the turns go without it.
    void forget() noexcept;
    // Whether another writer's mark of waiting stands for one that still takes its steps
    // (see the top); each look counts into how long the mark has stood beside a free turn.
    bool liveWaiterMarked();

    QByteArray databasePath_;
    QByteArray path_;
    int fd_ = -1;
    bool tried_ = false;
    bool held_ = false;
    bool announced_ = false;     // the mark of waiting is held
    int napsBehindWaiters_ = 0;  // naps of this wait spent letting other waiters go first
    // How long the others' mark of waiting has stood beside a free turn, summed over this
    // connection's looks since it last saw no mark; and when the last look saw it so (ms of
    // the suite's monotonic clock).
    qint64 markBesideFreeTurnMs_ = 0;
    std::optional<qint64> lastLookBesideFreeTurnMs_;
};

}  // namespace db
