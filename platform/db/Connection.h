#pragma once
// A connection to one database file. Connection is a handle: copies share the open file,
// and recordsets opened on it keep it open while they live, so a program can open a new
// connection beside the current one and swap it in only when the open succeeded.
//
// A connection and its recordsets belong to the one thread that uses them.
//
// Every value of a statement is a bound parameter ("?" in the text, the values in order);
// table and column names come from the program's constants or from table() and column(),
// which check them against the catalogue and quote them.

#include "platform/db/ColumnInfo.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

namespace db {

class Database;

struct ConnectionOptions {
    // How long a statement waits for another user's lock before it fails as locked.
    int busyTimeoutMs = 10000;
    // For a test's stand-in of another workstation: what it holds is left out of
    // db::heldLocks(), which asks only about this process's own work.
    bool standsForAnotherWorkstation = false;
    // For a test that acts while this connection waits for another user's lock: called
    // each time a statement finds the file locked, before it naps and tries again.
    std::function<void()> whileWaiting = nullptr;
};

class Connection {
public:
    // No database; isOpen() is false.
    Connection() = default;

    // Opens an existing database file. A missing file, a file that is no database and a
    // file locked by another user fail with a db::Error; nothing is created.
    static Connection open(const QString& path, const ConnectionOptions& options = {});
    // Creates a new, empty database file and opens it; an existing file is refused.
    // Only the schema's creator calls it.
    static Connection createEmpty(const QString& path, const ConnectionOptions& options = {});

    // True when the handle holds an open database.
    bool isOpen() const { return database_ != nullptr; }
    // The database file's path (empty when not open).
    QString path() const;
    // Whether path names this connection's database file, however it is reached.
    bool isFileAt(const QString& path) const;
    // Releases this handle; the file closes when no other handle or recordset uses it.
    void close() { database_.reset(); }

    // Runs one statement that returns no rows (INSERT, UPDATE, DELETE) with the values
    // bound to its parameters; returns the number of rows it changed. A value written into
    // a date column is stored as ISO text by the rule of the recordsets' date fields (date
    // texts "dd.mm.yy hh:mm:ss", day numbers), or the statement fails with TypeMismatch.
    // The statement is kept for later calls with the same text, as firstRow() keeps its.
    qint64 execute(const QString& sql, const QVariantList& parameters = {}) const;
    // The first row of a query (its columns' values, Null an invalid QVariant), nothing
    // when it gives no row. The statement is prepared at its first use and kept with the
    // database for every later call with the same text: for look-ups run once per row.
    std::optional<QVariantList> firstRow(const QString& sql, const QVariantList& parameters = {}) const;
    // Every row of a query as firstRow() gives one, through the same kept statements.
    QList<QVariantList> allRows(const QString& sql, const QVariantList& parameters = {}) const;
    // Inserts one row into the table with the values of the named columns, each converted
    // as a recordset's field of the column's type converts it (or failing with
    // TypeMismatch), through a statement kept as execute() keeps its; returns the new rowid.
    qint64 insertRow(const QString& table, const QList<QPair<QString, QVariant>>& values) const;
    // Runs a script of statements without parameters (the schema's creator).
    void runScript(const QString& sql) const;

    // True when the table (or view) exists; names compare as the database compares them.
    bool tableExists(const QString& table) const;
    // The names of the database's own tables (no views, none of the engine's), in the order
    // they were created.
    QStringList tables() const;
    // The catalogue's columns of a table; fails with NoSuchTable.
    QList<ColumnInfo> columns(const QString& table) const;
    // The quoted name of an existing table, for statement texts; fails with NoSuchTable.
    QString table(const QString& name) const;
    // The quoted name of an existing column of a table; fails with NoSuchField.
    QString column(const QString& table, const QString& column) const;
    // A name quoted as an SQL identifier ("name", inner quotes doubled).
    static QString quoteIdentifier(const QString& name);

    // Starts (on) or ends the log of the statements prepared on this database, emptying it;
    // for tests that count what a procedure reads.
    void setStatementLog(bool on) const;
    // The statement texts prepared since the log was started.
    QStringList statementLog() const;

    // True while a transaction is open on this database.
    bool inTransaction() const;
    // Why the database rolled the open transaction back by itself (the failure's
    // description, a full disk for one); empty when it did not.
    QString rollbackCause() const;
    // True when a writer of another connection (another user) waits for the write lock
    // that this connection's open transaction holds.
    bool writerWaits() const;
    // Rolls back the open transaction, savepoints included, when there is one: for a
    // program that ends at once in the middle of a write. The guards still open then
    // roll back nothing. Nothing happens without an open database.
    void rollbackOpenTransaction() const;

private:
    friend class DistinctValues;
    friend class Query;
    friend class ReadSnapshot;
    friend class Recordset;
    friend class Transaction;

    explicit Connection(std::shared_ptr<Database> database) : database_(std::move(database)) {}
    // The open database; fails with Closed.
    Database& database() const;

    std::shared_ptr<Database> database_;
};

}  // namespace db
