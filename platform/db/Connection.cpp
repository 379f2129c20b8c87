/*
 * Passes the work of a database handle on to the Database object that its copies share. A call
 * with a single statement fetches a kept or newly prepared one, puts a ResetAtEnd guard on it,
 * binds the values and steps it; the writing calls then tell the Database through noteHold() that
 * the transaction state may have changed. Names of tables and columns are looked up in the
 * catalogue and quoted before they enter a statement text. Calls that need an open database reach
 * it through database(), which otherwise fails with Closed.
 */
#include "platform/db/Connection.h"

#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/db/Values.h"

#include <QFile>

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <vector>

namespace db {

namespace connection_statements {

// Leaves a kept statement reset when its use ends, also by a failure, so that it holds
// no lock and no bound value until its next use.
class ResetAtEnd {
public:
    explicit ResetAtEnd(Statement& statement) : statement_(statement) {}
    ~ResetAtEnd() { statement_.reset(); }
    ResetAtEnd(const ResetAtEnd&) = delete;
    ResetAtEnd& operator=(const ResetAtEnd&) = delete;

private:
    Statement& statement_;
};

// The catalogue's entry of a column of a table, the name compared without letter case;
// fails with NoSuchField.
const ColumnInfo& columnOf(const QList<ColumnInfo>& columns, const QString& table, const QString& column)
{
    // An exact match in any column goes first: SQLite tells names apart by the case of non-ASCII
    // letters, so a table may hold both "Ä" and "ä", which the pass without letter case would take
    // for one.
    for (const ColumnInfo& info : columns)
        if (info.name == column)
            return info;
    for (const ColumnInfo& info : columns)
        if (info.name.compare(column, Qt::CaseInsensitive) == 0)
            return info;
    throw Error(Error::Kind::NoSuchField, QStringLiteral("Die Tabelle '%1' hat kein Feld '%2'.").arg(table, column));
}

}  // namespace connection_statements

using connection_statements::ResetAtEnd;
using connection_statements::columnOf;

Connection Connection::open(const QString& path, const ConnectionOptions& options)
{
    auto database = std::make_shared<Database>(path, Database::Mode::OpenExisting, options.busyTimeoutMs,
                                               options.standsForAnotherWorkstation);
    // Set after the constructor has opened the file, so a wait for a lock during the opening
    // itself does not call it.
    database->lockWait.whileWaiting = options.whileWaiting;
    return Connection(std::move(database));
}

Connection Connection::createEmpty(const QString& path, const ConnectionOptions& options)
{
    return Connection(std::make_shared<Database>(path, Database::Mode::CreateNew, options.busyTimeoutMs));
}

QString Connection::path() const
{
    return database_ ? database_->path() : QString();
}

// Compares device and inode, not path texts: stat() follows symbolic links, so a link to the file
// matches and a copy with the same bytes does not. A path that cannot be reached gives false.
bool Connection::isFileAt(const QString& path) const
{
    struct stat open {};
    struct stat named {};
    return database_ && ::stat(QFile::encodeName(database_->path()).constData(), &open) == 0
           && ::stat(QFile::encodeName(path).constData(), &named) == 0 && open.st_dev == named.st_dev
           && open.st_ino == named.st_ino;
}

void Connection::setStatementLog(bool on) const
{
    database().statementLogOn = on;
    database().statementLog.clear();
}

QStringList Connection::statementLog() const
{
    return database().statementLog;
}

Database& Connection::database() const
{
    if (!database_)
        throw Error(Error::Kind::Closed, QStringLiteral("Es ist keine Datenbank geöffnet."));
    return *database_;
}

qint64 Connection::execute(const QString& sql, const QVariantList& parameters) const
{
    Statement& statement = database().prepared(sql);
    // Made before the values are bound, so that a failure in bindAll() also leaves the kept
    // statement reset for the next call with this text.
    const ResetAtEnd done(statement);
    statement.bindAll(parameters);
    const qint64 changed = statement.execute();
    // The statement may have been a BEGIN, COMMIT or ROLLBACK of the caller's own.
    database().noteHold();
    return changed;
}

std::optional<QVariantList> Connection::firstRow(const QString& sql, const QVariantList& parameters) const
{
    Statement& statement = database().prepared(sql);
    const ResetAtEnd done(statement);
    statement.bindAll(parameters);
    if (!statement.step())
        return std::nullopt;
    return statement.row();
}

QList<QVariantList> Connection::allRows(const QString& sql, const QVariantList& parameters) const
{
    Statement& statement = database().prepared(sql);
    const ResetAtEnd done(statement);
    statement.bindAll(parameters);
    QList<QVariantList> rows;
    while (statement.step())
        rows.append(statement.row());
    return rows;
}

qint64 Connection::insertRow(const QString& table, const QList<QPair<QString, QVariant>>& values) const
{
    Database& base = database();
    // One shape is kept for each spelling of the table name; another list of columns, or the same
    // in another order, replaces it.
    Database::InsertShape& shape = base.insertShapes[table];
    const bool known = shape.columns.size() == values.size()
        && std::equal(values.begin(), values.end(), shape.columns.begin(),
                      [](const QPair<QString, QVariant>& value, const QString& column) { return value.first == column; });
    if (!known) {
        // Fails for an unknown table before the catalogue pointer below is dereferenced without a
        // test. The parameter hides the method, hence this->.
        const QString name = this->table(table);
        const QList<ColumnInfo>* catalogue = base.columns(table);
        Database::InsertShape made;
        QString names, marks;
        for (const auto& [column, value] : values) {
            const ColumnInfo& info = columnOf(*catalogue, table, column);
            names += (made.columns.isEmpty() ? QString() : QStringLiteral(", ")) + quoteIdentifier(info.name);
            marks += made.columns.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
            // Kept in the caller's spelling, because the next call is compared with it: "gewicht"
            // stays here while the statement names "Gewicht".
            made.columns.append(column);
            made.types.push_back(info.type);
        }
        made.sql = made.columns.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(name)
                                          : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(name, names, marks);
        // Replaced once complete, so a NoSuchField halfway leaves the earlier shape usable.
        shape = std::move(made);
    }
    // The converted values share one field's store: one piece of memory for all their bytes.
    RowStore cells(1);
    std::vector<Cell> bound;
    bound.reserve(size_t(values.size()));
    // All values are converted before the statement is bound, so a TypeMismatch at the last one
    // writes nothing.
    for (qsizetype i = 0; i < values.size(); ++i)
        bound.push_back(toCell(cells, 0, values[i].second, shape.types[size_t(i)]));
    Statement& statement = base.prepared(shape.sql);
    // Reset (and its bindings dropped) before the store goes.
    const ResetAtEnd done(statement);
    for (size_t i = 0; i < bound.size(); ++i)
        statement.bindInPlace(int(i) + 1, cells, bound[i]);
    statement.execute();
    base.noteHold();
    // SQLite keeps this number per connection, so other users' inserts do not disturb it, but the
    // next insert on this one replaces it.
    return sqlite3_last_insert_rowid(base.handle());
}

void Connection::runScript(const QString& sql) const
{
    database().run(sql);
    database().noteHold();
    database().forgetCatalogue();
    // Run again because the script may have created tables whose date columns need the rule too.
    database().installDateRule();
}

bool Connection::tableExists(const QString& table) const
{
    return database().columns(table) != nullptr;
}

QStringList Connection::tables() const
{
    return database().tableNames();
}

QList<ColumnInfo> Connection::columns(const QString& table) const
{
    const QList<ColumnInfo>* columns = database().columns(table);
    if (!columns)
        throw Error(Error::Kind::NoSuchTable, QStringLiteral("Die Tabelle '%1' ist nicht vorhanden.").arg(table));
    return *columns;
}

QString Connection::table(const QString& name) const
{
    const QString spelled = database().tableName(name);
    if (spelled.isEmpty())
        throw Error(Error::Kind::NoSuchTable, QStringLiteral("Die Tabelle '%1' ist nicht vorhanden.").arg(name));
    return quoteIdentifier(spelled);
}

QString Connection::column(const QString& table, const QString& column) const
{
    // columnOf() returns a reference into the temporary list, which lives until the end of this
    // statement.
    return quoteIdentifier(columnOf(columns(table), table, column).name);
}

QString Connection::quoteIdentifier(const QString& name)
{
    QString quoted = name;
    // Doubled before the outer quotes are added, or those would be doubled too: a"b becomes a""b,
    // then "a""b".
    quoted.replace(u'"', QLatin1String("\"\""));
    return u'"' + quoted + u'"';
}

QString Connection::rollbackCause() const
{
    return database().rollbackCause();
}

bool Connection::inTransaction() const
{
    return database().inTransaction();
}

bool Connection::writerWaits() const
{
    return database().writerWaits();
}

void Connection::rollbackOpenTransaction() const
{
    if (database_)
        database_->rollbackAll();
}

}  // namespace db
