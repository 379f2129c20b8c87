/*
 * Wraps one prepared SQLite statement: the constructor prepares it, the bind functions fill its
 * parameters, step() or execute() runs it, and value(), text(), row() and readRow() take data from
 * the current row. Parameters count from 1, result columns from 0. Values pass either as QVariant
 * or as cells of a RowStore. SQLite errors are handed to the database's fail().
 */
#include "platform/db/Statement.h"

#include "platform/db/Database.h"
#include "platform/runtime/DateText.h"

#include <QDate>
#include <QDateTime>

#include <optional>

#include <sqlite3.h>

namespace db {

Statement::Statement(Database& database, const QString& sql) : database_(database)
{
    // Logged before it is prepared, so a statement that SQLite rejects is in the log as well.
    if (database_.statementLogOn)
        database_.statementLog << sql;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(database_.handle(), text.constData(), int(text.size()), &stmt_, nullptr) != SQLITE_OK)
        database_.fail();
    // For an empty text or a mere comment SQLite reports success and leaves stmt_ null. The
    // destructor does not run when this constructor throws, but in both error cases there is no
    // statement to release.
    if (!stmt_)
        throw Error(Error::Kind::General, QStringLiteral("Die Anweisung ist leer."));
}

Statement::~Statement()
{
    sqlite3_finalize(stmt_);
}

int Statement::columnCount() const
{
    return sqlite3_column_count(stmt_);
}

QString Statement::text(int column) const
{
    // The text is fetched before its length: the call may convert the value, and the length then
    // counts the UTF-8 bytes.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(stmt_, column));
}

void Statement::bindAll(const QVariantList& values)
{
    // SQLite takes an unbound parameter as NULL without complaint, so a wrong count is refused
    // here. A name used several times counts once.
    if (sqlite3_bind_parameter_count(stmt_) != values.size())
        throw Error(Error::Kind::General,
                    QStringLiteral("Die Anweisung erwartet %1 Parameter, übergeben wurden %2.")
                        .arg(sqlite3_bind_parameter_count(stmt_))
                        .arg(values.size()));
    for (int i = 0; i < values.size(); ++i)
        bind(i + 1, values.at(i));
}

void Statement::bind(int index, const QVariant& value)
{
    int rc = SQLITE_OK;
    // A null variant can still carry a type such as Int; it is sent to the NULL branch before that
    // type is looked at.
    switch (value.isNull() ? QMetaType::UnknownType : value.typeId()) {
    case QMetaType::UnknownType:
        rc = sqlite3_bind_null(stmt_, index);
        break;
    case QMetaType::Bool:
        // True is written as -1, so SQL that compares such a column with 1 does not find it.
        rc = sqlite3_bind_int64(stmt_, index, value.toBool() ? -1 : 0);
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        rc = sqlite3_bind_int64(stmt_, index, value.toLongLong());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
    // SQLite's integers are signed, so an unsigned 64-bit number goes in as a double; above 2^53
    // neighbouring numbers can become equal.
    case QMetaType::ULongLong:
        rc = sqlite3_bind_double(stmt_, index, value.toDouble());
        break;
    case QMetaType::QDateTime:
    case QMetaType::QDate: {
        // A plain date becomes midnight or the day's first valid moment, so dates and date-times
        // share one text form.
        const QDateTime moment = value.typeId() == QMetaType::QDate ? value.toDate().startOfDay() : value.toDateTime();
        const QByteArray iso = runtime::isoDateTimeText(moment).toUtf8();
        // An empty date text is bound as NULL. SQLITE_TRANSIENT makes SQLite copy the bytes, as
        // the local array ends with this block.
        rc = iso.isEmpty() ? sqlite3_bind_null(stmt_, index)
                           : sqlite3_bind_text(stmt_, index, iso.constData(), int(iso.size()), SQLITE_TRANSIENT);
        break;
    }
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        rc = sqlite3_bind_blob(stmt_, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    default: {
        const QByteArray text = value.toString().toUtf8();
        rc = sqlite3_bind_text(stmt_, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        break;
    }
    }
    if (rc != SQLITE_OK)
        database_.fail();
}

// SQLite copies texts and blobs, so the store may go away before the statement runs.
void Statement::bind(int index, const RowStore& store, Cell cell)
{
    bindCell(index, store, cell, SQLITE_TRANSIENT);
}

// SQLite keeps a pointer into the store's arena, so the store must live until the parameter is
// bound anew, reset() is called or the statement ends.
void Statement::bindInPlace(int index, const RowStore& store, Cell cell)
{
    bindCell(index, store, cell, SQLITE_STATIC);
}

void Statement::bindCell(int index, const RowStore& store, Cell cell, void (*keep)(void*))
{
    int rc = SQLITE_OK;
    switch (cell.kind) {
    case CellKind::Null:
        rc = sqlite3_bind_null(stmt_, index);
        break;
    case CellKind::Integer:
        rc = sqlite3_bind_int64(stmt_, index, cell.value);
        break;
    case CellKind::Real:
        rc = sqlite3_bind_double(stmt_, index, RowStore::number(cell));
        break;
    case CellKind::Text: {
        // The bytes follow their stored length, so the pointer is not null even for an empty text.
        // SQLite would bind a null pointer as NULL.
        const QByteArrayView bytes = store.bytes(cell);
        rc = sqlite3_bind_text(stmt_, index, bytes.data(), int(bytes.size()), keep);
        break;
    }
    case CellKind::Blob: {
        const QByteArrayView bytes = store.bytes(cell);
        rc = sqlite3_bind_blob(stmt_, index, bytes.data(), int(bytes.size()), keep);
        break;
    }
    }
    if (rc != SQLITE_OK)
        database_.fail();
}

void Statement::reset()
{
    // Resetting comes first, as a statement still running accepts no new values. It keeps the old
    // ones, so they are cleared separately, and with them the pointers from bindInPlace().
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

QVariant Statement::value(int column) const
{
    switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_INTEGER:
        return QVariant(static_cast<qint64>(sqlite3_column_int64(stmt_, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt_, column));
    case SQLITE_TEXT:
        return QVariant(text(column));
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt_, column));
        return QVariant(QByteArray(bytes, sqlite3_column_bytes(stmt_, column)));
    }
    default:
        return {};
    }
}

QVariantList Statement::row() const
{
    QVariantList values;
    for (int column = 0; column < columnCount(); ++column)
        values.append(value(column));
    return values;
}

bool Statement::step()
{
    // A write outside a transaction (BEGIN IMMEDIATE among them) asks for the write lock at
    // its first step: in turn.
    std::optional<Database::TurnHeld> turn;
    // The statement is busy between its first row and its end, so later steps do not queue again.
    // Within a transaction autocommit is off and no turn is taken. A turn ends with this call,
    // also when an error is thrown.
    if (!sqlite3_stmt_busy(stmt_) && !sqlite3_stmt_readonly(stmt_) && sqlite3_get_autocommit(database_.handle()))
        turn.emplace(database_);
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    database_.fail();
}

// Rows the statement returns are skipped. The count is that of the last finished INSERT, UPDATE or
// DELETE on the connection, so after another kind of statement it says nothing about this one.
qint64 Statement::execute()
{
    while (step()) {
    }
    return sqlite3_changes64(database_.handle());
}

// Needs a current row with at least first + columnCount() columns: with first 1 and three fields,
// columns 1 to 3 are read and column 0 is left to the caller.
uint32_t Statement::readRow(RowStore& store, int first)
{
    const int columns = store.columnCount();
    for (int c = 0; c < columns; ++c) {
        const int source = first + c;
        switch (sqlite3_column_type(stmt_, source)) {
        case SQLITE_INTEGER:
            store.appendCell(c, RowStore::integerCell(sqlite3_column_int64(stmt_, source)));
            break;
        case SQLITE_FLOAT:
            store.appendCell(c, RowStore::realCell(sqlite3_column_double(stmt_, source)));
            break;
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, source));
            // The bytes are copied into the field's arena at once, as SQLite's pointer is valid
            // only until the next step.
            store.appendCell(c, store.bytesCell(c, CellKind::Text, text, sqlite3_column_bytes(stmt_, source)));
            break;
        }
        case SQLITE_BLOB: {
            const auto* blob = static_cast<const char*>(sqlite3_column_blob(stmt_, source));
            store.appendCell(c, store.bytesCell(c, CellKind::Blob, blob, sqlite3_column_bytes(stmt_, source)));
            break;
        }
        default:
            // NULL gets a cell too: appendCell() also grows the field's blocks, which cell() later
            // reads without a range check.
            store.appendCell(c, Cell());
            break;
        }
    }
    return store.endRow();
}

}  // namespace db
