#pragma once
// Internal to platform/db: one open SQLite database file with the layer's settings
// (rollback journal, busy timeout, writers in turn), the collation kTextCollation (German
// order, case-blind equality; a file of an earlier version renamed to it, its indexes
// rebuilt where the file's were built in another order),
// the Like function, the date rule of every write, the catalogue cache, nested
// transactions and the translation of SQLite's failures into db::Error.

#include "platform/db/ColumnInfo.h"
#include "platform/db/Error.h"
#include "platform/db/WriteTurn.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

struct sqlite3;

namespace db {

class Statement;

class Database {
public:
    enum class Mode { OpenExisting, CreateNew };

    // Opens (or, with CreateNew, creates) the file; throws db::Error on failure.
    // standsForAnotherWorkstation leaves its locks out of db::heldLocks().
    Database(const QString& path, Mode mode, int busyTimeoutMs, bool standsForAnotherWorkstation = false);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // The SQLite handle, for the layer's statements.
    sqlite3* handle() const { return db_; }
    // The file's path as given to open.
    const QString& path() const { return path_; }

    // Throws the db::Error that the connection's last SQLite failure stands for.
    [[noreturn]] void fail() const;
    // Runs one statement without parameters or rows (transaction control, pragmas).
    void run(const QString& sql);
    // As run(), through the kept statement of sql: for the transaction statements run
    // for every write.
    void runKept(const QString& sql);

    // The catalogue's columns of a table, read once and cached; nullptr when there is
    // no such table.
    const QList<ColumnInfo>* columns(const QString& table);
    // The table's name as the catalogue spells it; empty when there is none.
    QString tableName(const QString& table);
    // The names of the user tables, in the order of their creation.
    QStringList tableNames();
    // Forgets the cached catalogue (after a schema script).
    void forgetCatalogue();
    // Makes every write into a date column of this connection store ISO text, or fail with
    // TypeMismatch, by the rule of the recordsets' date fields (see Values.h); tables made
    // after opening get the rule when this runs again.
    void installDateRule();

    // Begins a write transaction (BEGIN IMMEDIATE), or a savepoint inside one.
    void begin();
    // Commits the innermost transaction or savepoint.
    void commit();
    // Rolls the innermost transaction or savepoint back; never throws.
    void rollback() noexcept;
    // Rolls the whole open transaction back with its savepoints; the guards still open
    // then find nothing to roll back. Never throws.
    void rollbackAll() noexcept;
    // Rolls back whatever is open, read transactions included, and removes the emptied
    // journal, for a process that ends without closing. Never throws.
    void rollbackForExit() noexcept;
    // True while a transaction is open.
    bool inTransaction() const { return depth_ > 0; }
    // The failure after which SQLite rolled the open transaction back by itself (its
    // description); empty when it did not since the last begin().
    const QString& rollbackCause() const { return rollbackCause_; }
    // Begins a deferred transaction for reading only; false (and nothing begun) while
    // another transaction is open.
    bool beginRead();
    // Ends the transaction that beginRead() began; never throws.
    void endRead() noexcept;
    // What the connection holds of the file's locks ("write transaction on <path>"), for
    // db::heldLocks(); empty when nothing. Safe to call from any thread.
    QString heldLock() const;
    // Brings what heldLock() tells up to date after a statement that may have begun or
    // ended a transaction; one flag read of SQLite. Never throws.
    void noteHold() noexcept;
    // The statement of sql, prepared at its first use and kept for later uses;
    // reset and without bindings when handed out. A caller uses it only until its next
    // call here: past kMaxKeptStatements texts the kept ones are dropped and prepared anew.
    Statement& prepared(const QString& sql);
    // What an insert of a list of columns into a table takes: the statement text and each
    // column's type. Connection::insertRow works it out at its first use and keeps it by
    // the table's name as given, for that table's last list of columns.
    struct InsertShape {
        QStringList columns;
        QString sql;
        std::vector<FieldType> types;
    };
    std::map<QString, InsertShape> insertShapes;
    // Every statement text prepared on this database while the log is on, in order.
    QStringList statementLog;
    bool statementLogOn = false;
    // How a statement waits for another connection's lock: up to timeoutMs, calling
    // whileWaiting (when set) before each nap; turnNaps are the naps that the write now
    // asking for the lock took for its turn, counted into the same timeout.
    struct LockWait {
        int timeoutMs;
        std::function<void()> whileWaiting;
        int turnNaps = 0;
    };
    LockWait lockWait;
    // The write turn (see WriteTurn.h), held while it lives: taken before the write that
    // asks for the write lock next, waiting as for the lock (failing as locked when that
    // wait runs out). A holder of the turn that has not taken the write lock a while
    // after it was seen free counts as gone (stopped, or kept from running): the write
    // then asks for the lock without the turn, and SQLite's lock alone decides. Each
    // write waits so again: a holder that is only slow to run still gets its lock.
    class TurnHeld {
    public:
        explicit TurnHeld(Database& database);
        TurnHeld(const TurnHeld&) = delete;
        TurnHeld& operator=(const TurnHeld&) = delete;

    private:
        // Lets go of the turn, the mark of waiting and the naps counted when it ends; made
        // before the wait, so also when the wait runs out or a throw cuts it short.
        struct Ending {
            Database& database;
            ~Ending();
        };
        Ending ending_;
    };
    // Whether a writer of another connection waits for the write lock that this
    // connection holds (it holds or waits for the turn); false after a wait for the turn
    // that found its holder gone, until this connection takes the turn again.
    bool writerWaits();

private:
    struct Table {
        QString name;
        QList<ColumnInfo> columns;
    };
    const Table* table(const QString& name);
    void configure();
    void alignTextOrder(Mode mode);

    QString path_;
    WriteTurn turn_;
    bool turnHolderGone_ = false;  // the last wait for the turn judged its holder gone
    sqlite3* db_ = nullptr;
    std::map<QString, Table> catalogue_;  // by ASCII lower-case name; a missing table is not cached
    // The tables of catalogue_ by the names callers gave them, so that a name asked for again
    // finds its table without being lower-cased.
    std::unordered_map<QString, const Table*> bySpelling_;
    int depth_ = 0;
    mutable QString rollbackCause_;           // see rollbackCause()
    bool reading_ = false;                    // a transaction of beginRead() is open
    bool countsHolds_ = true;                 // false for a stand-in of another workstation
    // What heldLock() tells: kNoHold, kReadHold, kStatementHold, or the transaction depth.
    static constexpr int kNoHold = 0;
    static constexpr int kReadHold = -1;
    static constexpr int kStatementHold = -2;
    std::atomic<int> hold_{kNoHold};
    static constexpr size_t kMaxKeptStatements = 256;
    // By statement text; hashed, as every statement of a run looks its text up here.
    std::unordered_map<QString, std::unique_ptr<Statement>> prepared_;
};

}  // namespace db
