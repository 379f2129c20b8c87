/*
 * Reads a query's result whole into a RowStore and then serves moves, edits, sorting, filtering
 * and searches from memory. Opening on a connection builds a fresh State and hands it to
 * takeOpened(), which puts it in place and tells the listeners. Changes gather in an edit buffer
 * until store() writes them to the database at once, notes them for updateBatch() or, without a
 * writer, keeps them in memory. Moving, sorting, filtering and searching first flush a running
 * edit, so each of them can fail with that edit's error.
 */
#include "platform/db/Recordset.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Predicate.h"
#include "platform/db/Query.h"
#include "platform/db/RowSort.h"
#include "platform/db/RowStore.h"
#include "platform/db/RowWriter.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/db/Values.h"

#include <QHash>

#include <sqlite3.h>

#include <algorithm>
#include <exception>
#include <optional>
#include <unordered_map>

namespace db {

namespace {

struct FieldInfo {
    QString name;
    FieldType type;
};

// A query with its table's rowid as first column, and whether the query was DISTINCT
// (then this query is without DISTINCT: it finds the table's rows behind the ones read).
struct RowidQuery {
    QString sql;
    bool distinct = false;
};

// The query with its table's rowid as first column; nullopt when the text is no plain SELECT.
std::optional<RowidQuery> withRowid(const QString& sql)
{
    const QString text = sql.trimmed();
    // At least seven characters, so that text[6], the one after SELECT, exists. It must be white
    // space, which also turns away SELECT* written without a space.
    if (text.size() < 7 || !text.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) || !text[6].isSpace())
        return std::nullopt;
    QString rest = text.mid(7).trimmed();
    // DISTINCT counts only when white space, * or a quote follows, so a column named DistinctId is
    // not taken for it. The size is tested before rest[8] is read.
    const bool distinct = rest.startsWith(QLatin1String("DISTINCT"), Qt::CaseInsensitive) && rest.size() > 8
        && (rest[8].isSpace() || rest[8] == u'*' || rest[8] == u'"');
    if (distinct)
        rest = rest.mid(8).trimmed();
    // SELECT DISTINCT Ort FROM T becomes SELECT rowid AS kelvana_rowid, Ort FROM T, with distinct
    // set. The text is only put together here; open() finds out whether it can be prepared.
    return RowidQuery{QStringLiteral("SELECT rowid AS kelvana_rowid, ") + rest, distinct};
}

// Cells of different kinds differ even when they read alike: the integer 1 is not the text 1.
// Texts and blobs are compared by their bytes in the store, other kinds by the value in the cell
// itself.
bool sameCell(const RowStore& store, Cell a, Cell b)
{
    if (a.kind != b.kind)
        return false;
    if (a.kind == CellKind::Text || a.kind == CellKind::Blob)
        return store.bytes(a) == store.bytes(b);
    return a.value == b.value;
}

// The function returned refers to the recordset and must not outlive it. An unknown name gives -1
// with Variant as a filler, since fieldType(-1) would throw.
Predicate::FieldLookup lookupOf(const Recordset& recordset)
{
    return [&recordset](const QString& name) {
        const int index = recordset.fieldIndex(name);
        return std::pair(index, index >= 0 ? recordset.fieldType(index) : FieldType::Variant);
    };
}

[[noreturn]] void notUpdatable(const QString& what)
{
    throw Error(Error::Kind::NotUpdatable, what);
}

}  // namespace

// A row is known by its number in store, which sorting, filtering and deletion leave alone. rows
// is a part of order in the same sequence, and pos indexes rows. A deleted row stays in store,
// marked Dropped or Deleted, and leaves only order and rows, so bookmarks and the row numbers in
// read and pending keep their meaning.
struct Recordset::State {
    Connection connection;  // not open for a recordset without connection
    LockType lock = LockType::Optimistic;
    bool open = false;
    std::vector<FieldInfo> fields;
    QHash<QString, int> byName;
    RowStore store;
    std::optional<RowWriter> writer;  // set when the rows can be written back

    std::vector<uint32_t> order;  // the rows that exist, in sort order
    std::vector<uint32_t> rows;   // the rows of order that pass the filter
    int pos = 0;                  // index into rows; -1 BOF, rows.size() EOF
    bool onGap = false;           // the current row was deleted; pos is the row after it

    EditMode edit = EditMode::None;
    uint32_t editRow = 0;
    int posBeforeAdd = 0;
    // Holds one entry per field while an edit runs and is empty otherwise. nullopt marks a field
    // the edit has not set, which is not the same as a Null cell set on purpose.
    std::vector<std::optional<Cell>> buffer;  // pending values of the edit

    std::unordered_map<uint32_t, std::vector<Cell>> read;  // batch: rows' values as read
    std::vector<uint32_t> pending;                           // batch: changed rows in order

    QString sortText;
    std::vector<SortKey> sortKeys;
    QString filterText;
    std::optional<Predicate> filter;

    int size() const { return int(rows.size()); }
    bool hasCurrent() const { return !onGap && pos >= 0 && pos < size(); }

    // Takes the stored values without the buffer, so during an edit these are still the values
    // from before it.
    std::vector<Cell> cells(uint32_t row) const
    {
        std::vector<Cell> result(fields.size());
        for (size_t f = 0; f < fields.size(); ++f)
            result[f] = store.cell(row, int(f));
        return result;
    }

    Cell cellAt(uint32_t row, int field) const
    {
        // The edit is tested first: without one the buffer is empty and must not be indexed.
        if (edit != EditMode::None && row == editRow && buffer[size_t(field)])
            return *buffer[size_t(field)];
        return store.cell(row, field);
    }

    void applyBuffer()
    {
        for (size_t f = 0; f < buffer.size(); ++f)
            if (buffer[f])
                store.setCell(editRow, int(f), *buffer[f]);
    }

    // The row shown at index; fails with NoCurrentRow outside the rows shown.
    uint32_t rowAt(int index) const
    {
        if (index < 0 || index >= size())
            throw Error(Error::Kind::NoCurrentRow, QStringLiteral("Die Zeile %1 wird nicht angezeigt.").arg(index));
        return rows[size_t(index)];
    }

    int indexOf(uint32_t row) const
    {
        // The current row and the last one are the usual questions (an edit, an added row):
        // answered without a search, so that filling a large recordset stays linear.
        if (pos >= 0 && pos < size() && rows[size_t(pos)] == row)
            return pos;
        if (!rows.empty() && rows.back() == row)
            return size() - 1;
        const auto found = std::find(rows.begin(), rows.end(), row);
        return found == rows.end() ? -1 : int(found - rows.begin());
    }

    void rebuildOrder()
    {
        order.clear();
        for (uint32_t row = 0; row < store.rowCount(); ++row) {
            const RowState state = store.state(row);
            if (state != RowState::Dropped && state != RowState::Deleted)
                order.push_back(row);
        }
        // The rows were collected by number, so without sort keys they stand in the order they
        // were read or added.
        if (!sortKeys.empty())
            sortRows(order, store, sortKeys);
    }

    void applyFilter() { rows = filter ? filter->select(store, order) : order; }
};

Recordset::Recordset(QObject* parent) : QObject(parent), d_(std::make_unique<State>())
{
}

Recordset::Recordset(const Connection& connection, const QString& sql, const QVariantList& parameters, LockType lock,
                     QObject* parent)
    : Recordset(parent)
{
    open(connection, sql, parameters, lock);
}

Recordset::~Recordset() = default;

// Closes first, so a query that cannot be prepared, bound or read leaves the recordset closed. The
// query as given is prepared to learn the fields, and it also supplies the rows unless its variant
// with rowids takes its place.
void Recordset::open(const Connection& connection, const QString& sql, const QVariantList& parameters, LockType lock)
{
    close();
    Database& database = connection.database();
    Statement query(database, sql);
    const int count = query.columnCount();
    auto state = std::make_unique<State>();
    QStringList origins;
    QString base;
    bool oneTable = true;
    for (int i = 0; i < count; ++i) {
        sqlite3_stmt* h = query.handle();
        // Null for a computed column, which gets an empty origin and has no say in whether the
        // query reads one table.
        const char* table = sqlite3_column_table_name(h, i);
        state->fields.push_back({QString::fromUtf8(sqlite3_column_name(h, i)),
                                 fieldTypeOfDeclared(QString::fromUtf8(sqlite3_column_decltype(h, i)))});
        origins.append(table ? QString::fromUtf8(sqlite3_column_origin_name(h, i)) : QString());
        if (table && base.isEmpty())
            base = QString::fromUtf8(table);
        else if (table && base != QString::fromUtf8(table))
            oneTable = false;
    }
    // With columns from two tables, as in a join that shows both, base is emptied and no writer is
    // made.
    if (!oneTable)
        base.clear();

    // Rows of a plain SELECT on one table carry their rowid. Rows of a DISTINCT query are
    // found by their values among the rows of the same query without DISTINCT; rows of
    // any other query cannot be written back.
    std::optional<RowidQuery> rowidQuery = base.isEmpty() || lock == LockType::ReadOnly ? std::nullopt : withRowid(sql);
    std::optional<Statement> withIds;
    if (rowidQuery) {
        try {
            withIds.emplace(database, rowidQuery->sql);
            // The rowid was put in by editing text, so the result is checked: one column more than
            // before, and the first from the base table. A variant that cannot be prepared is
            // caught below, and the query is read without a writer.
            if (withIds->columnCount() != count + 1
                || base != QString::fromUtf8(sqlite3_column_table_name(withIds->handle(), 0)))
                rowidQuery.reset();
        } catch (const Error&) {
            rowidQuery.reset();
        }
        // For DISTINCT the query as given supplies the rows; the variant's text stays in
        // rowidQuery and goes to the writer together with the parameters.
        if (!rowidQuery || rowidQuery->distinct)
            withIds.reset();
    }
    Statement& reader = withIds ? *withIds : query;
    reader.bindAll(parameters);
    // The store is as wide as the query given. When column 0 is the rowid, readRow() starts at
    // column 1 and the rowid goes to setRowid().
    state->store = RowStore(count);
    while (reader.step()) {
        const uint32_t row = reader.readRow(state->store, withIds ? 1 : 0);
        if (withIds)
            state->store.setRowid(row, sqlite3_column_int64(reader.handle(), 0));
    }

    state->connection = connection;
    state->lock = lock;
    if (rowidQuery)
        state->writer.emplace(database, base, origins, state->store,
                              rowidQuery->distinct ? RowWriter::RowSource{rowidQuery->sql, parameters}
                                                   : RowWriter::RowSource{});
    takeOpened(std::move(state));
}

// The runs share one statement, but each reads its rows out completely into a store of its own, so
// recordsets filled by earlier runs stay as they were.
void Recordset::open(Query& query, const QVariantList& parameters)
{
    close();
    Statement& reader = *query.statement_;
    // A run that threw while reading skipped the reset below, so each run begins with one.
    reader.reset();
    // The field names, types and name index are worked out at the first run and reused by the
    // later ones.
    if (query.fieldNames_.isEmpty()) {
        State described;
        readFields(reader, described);
        for (const FieldInfo& field : described.fields) {
            query.fieldNames_.append(field.name);
            query.fieldTypes_.push_back(field.type);
        }
        for (qsizetype i = 0; i < query.fieldNames_.size(); ++i)
            query.fieldIndex_.insert(query.fieldNames_[i], int(i));
    }
    auto state = std::make_unique<State>();
    for (qsizetype i = 0; i < query.fieldNames_.size(); ++i)
        state->fields.push_back({query.fieldNames_[i], query.fieldTypes_[size_t(i)]});
    state->byName = query.fieldIndex_;
    reader.bindAll(parameters);
    state->store = RowStore(reader.columnCount());
    while (reader.step())
        reader.readRow(state->store, 0);
    reader.reset();
    state->connection = query.connection_;
    state->lock = LockType::ReadOnly;
    takeOpened(std::move(state));
}

void Recordset::readFields(Statement& statement, State& state)
{
    for (int i = 0; i < statement.columnCount(); ++i)
        state.fields.push_back({QString::fromUtf8(sqlite3_column_name(statement.handle(), i)),
                                fieldTypeOfDeclared(QString::fromUtf8(sqlite3_column_decltype(statement.handle(), i)))});
}

// The state comes with its fields and rows; order, rows shown and, unless a Query supplied it, the
// name index are filled in here. aboutToReset goes out while the old state still stands, rowsReset
// once the new one can answer.
void Recordset::takeOpened(std::unique_ptr<State> state)
{
    Q_EMIT aboutToReset();
    d_ = std::move(state);
    if (d_->byName.isEmpty())
        for (int i = 0; i < int(d_->fields.size()); ++i)
            d_->byName.insert(d_->fields[size_t(i)].name, i);
    d_->rebuildOrder();
    d_->rows = d_->order;
    d_->open = true;
    Q_EMIT rowsReset();
    Q_EMIT currentChanged(currentIndex());
}

// Shows rows read elsewhere as a recordset of one field, so rows must be one field wide. It has a
// connection but no writer and therefore cannot be edited.
void Recordset::openRows(const Connection& connection, const QString& name, FieldType type, RowStore&& rows)
{
    close();
    auto state = std::make_unique<State>();
    state->fields.push_back({name, type});
    state->store = std::move(rows);
    state->connection = connection;
    state->lock = LockType::ReadOnly;
    takeOpened(std::move(state));
}

void Recordset::openTable(const Connection& connection, const QString& table, LockType lock)
{
    close();
    // An unknown table is refused here with NoSuchTable instead of through a failing SELECT.
    const QString name = connection.database().tableName(table);
    if (name.isEmpty())
        throw Error(Error::Kind::NoSuchTable, QStringLiteral("Die Tabelle '%1' ist nicht vorhanden.").arg(table));
    open(connection, QStringLiteral("SELECT * FROM ") + Connection::quoteIdentifier(name), {}, lock);
}

// Fields come before open(), which makes the store as wide as their number. A second field of the
// same name is added too, but the name keeps pointing to the first.
void Recordset::appendField(const QString& name, FieldType type)
{
    if (d_->open || d_->connection.isOpen())
        throw Error(Error::Kind::General,
                    QStringLiteral("Felder können nur einer geschlossenen Datensatzgruppe ohne Verbindung angefügt werden."));
    if (!d_->byName.contains(name))
        d_->byName.insert(name, int(d_->fields.size()));
    d_->fields.push_back({name, type});
}

// Starts without rows on the fields appended before. As there is no connection, the recordset is
// updatable without a writer and its changes stay in memory.
void Recordset::open()
{
    if (d_->open)
        throw Error(Error::Kind::General, QStringLiteral("Die Datensatzgruppe ist bereits geöffnet."));
    Q_EMIT aboutToReset();
    d_->store = RowStore(int(d_->fields.size()));
    d_->open = true;
    Q_EMIT rowsReset();
    Q_EMIT currentChanged(currentIndex());
}

// Drops a running edit and batch changes not yet written, without flushing them. On a closed
// recordset it discards the appended fields and sends no signals, as no rows were shown.
void Recordset::close()
{
    if (!d_->open) {
        d_ = std::make_unique<State>();
        return;
    }
    Q_EMIT aboutToReset();
    d_ = std::make_unique<State>();
    Q_EMIT rowsReset();
}

bool Recordset::isOpen() const
{
    return d_->open;
}

// On a connection a writer is needed, which open() makes only for a query it can trace back to one
// table; without a connection the rows live in memory and need none.
bool Recordset::isUpdatable() const
{
    return d_->open && d_->lock != LockType::ReadOnly && (d_->writer || !d_->connection.isOpen());
}

// An empty recordset is at BOF and EOF at once. Right after deleteRow() it is at neither, even
// with no rows left, until the next move.
bool Recordset::bof() const
{
    return !d_->onGap && (d_->rows.empty() || d_->pos < 0);
}

bool Recordset::eof() const
{
    return !d_->onGap && (d_->rows.empty() || d_->pos >= d_->size());
}

// The edit is flushed before the position changes, so when it is refused the recordset stays on
// the edited row. The index is not checked here: -1 means BOF and the number of rows EOF.
void Recordset::moveTo(int index)
{
    flushEdit();
    d_->pos = index;
    d_->onGap = false;
    Q_EMIT currentChanged(currentIndex());
}

void Recordset::moveFirst()
{
    moveTo(0);
}

void Recordset::moveLast()
{
    moveTo(d_->size() - 1);
}

void Recordset::moveNext()
{
    if (eof())
        throw Error(Error::Kind::NoCurrentRow, QStringLiteral("EOF ist True: es gibt keinen nächsten Datensatz."));
    // After a deletion pos already means the following row. Of A, B, C with B deleted, pos stays 1
    // and is now C: moveNext() goes to 1, movePrevious() to 0, which is A.
    moveTo(d_->onGap ? d_->pos : d_->pos + 1);
}

void Recordset::movePrevious()
{
    if (bof())
        throw Error(Error::Kind::NoCurrentRow, QStringLiteral("BOF ist True: es gibt keinen vorigen Datensatz."));
    moveTo(d_->pos - 1);
}

void Recordset::moveBeforeFirst()
{
    moveTo(-1);
}

int Recordset::recordCount() const
{
    return d_->size();
}

// Counts from 1. A deleted current row gives -1, and an empty recordset gives PositionBof because
// bof() is asked first.
int Recordset::absolutePosition() const
{
    if (d_->hasCurrent())
        return d_->pos + 1;
    if (d_->onGap)
        return -1;
    return bof() ? PositionBof : PositionEof;
}

void Recordset::setAbsolutePosition(int position)
{
    if (position < 1 || position > d_->size())
        throw Error(Error::Kind::NoCurrentRow, QStringLiteral("Die Position %1 gibt es nicht.").arg(position));
    moveTo(position - 1);
}

int Recordset::currentIndex() const
{
    return d_->hasCurrent() ? d_->pos : -1;
}

int Recordset::bookmark() const
{
    requireCurrent();
    // The row's number in the store plus 1, so that 0 is never a bookmark; sorting and filtering
    // do not change it.
    return int(d_->rows[size_t(d_->pos)]) + 1;
}

void Recordset::setBookmark(int bookmark)
{
    // Bookmark 5 means store row 4, looked up among the rows shown. A row that was deleted or that
    // the filter hides makes the bookmark invalid.
    const int index = bookmark > 0 ? d_->indexOf(uint32_t(bookmark - 1)) : -1;
    if (index < 0)
        throw Error(Error::Kind::NoCurrentRow, QStringLiteral("Das Lesezeichen %1 ist ungültig.").arg(bookmark));
    moveTo(index);
}

void Recordset::requireCurrent() const
{
    if (!d_->open)
        throw Error(Error::Kind::Closed, QStringLiteral("Die Datensatzgruppe ist geschlossen."));
    if (!d_->hasCurrent())
        throw Error(Error::Kind::NoCurrentRow, QStringLiteral("BOF oder EOF ist True, oder der aktuelle Datensatz "
                                                              "wurde gelöscht."));
}

int Recordset::fieldCount() const
{
    return int(d_->fields.size());
}

// An exact name is answered from the hash. Only a name in other letter case costs a pass over the
// fields, which takes the first that fits.
int Recordset::fieldIndex(const QString& name) const
{
    const int exact = d_->byName.value(name, -1);
    if (exact >= 0)
        return exact;
    for (size_t i = 0; i < d_->fields.size(); ++i)
        if (d_->fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

QString Recordset::fieldName(int index) const
{
    requireField(index);
    return d_->fields[size_t(index)].name;
}

FieldType Recordset::fieldType(int index) const
{
    requireField(index);
    return d_->fields[size_t(index)].type;
}

void Recordset::requireField(int index) const
{
    if (index < 0 || index >= fieldCount())
        throw Error(Error::Kind::NoSuchField, QStringLiteral("Das Feld Nr. %1 ist nicht vorhanden.").arg(index));
}

Field Recordset::field(const QString& name)
{
    const int index = fieldIndex(name);
    if (index < 0)
        throw Error(Error::Kind::NoSuchField, QStringLiteral("Das Feld '%1' ist nicht vorhanden.").arg(name));
    return Field(this, index);
}

Field Recordset::field(int index)
{
    requireField(index);
    return Field(this, index);
}

QVariant Recordset::value(int index) const
{
    requireField(index);
    requireCurrent();
    return toVariant(d_->store, d_->cellAt(d_->rows[size_t(d_->pos)], index), fieldType(index));
}

bool Recordset::isNull(int index) const
{
    requireField(index);
    requireCurrent();
    return d_->cellAt(d_->rows[size_t(d_->pos)], index).kind == CellKind::Null;
}

// Refuses Null with an error that names the field, where textAt() hands the cell on to toText().
QString Recordset::text(int index) const
{
    requireField(index);
    requireCurrent();
    const Cell cell = d_->cellAt(d_->rows[size_t(d_->pos)], index);
    if (cell.kind == CellKind::Null)
        throw Error(Error::Kind::InvalidNull,
                    QStringLiteral("Unzulässige Verwendung von Null (Feld '%1').").arg(fieldName(index)));
    return toText(d_->store, cell, fieldType(index));
}

// The first value set starts an edit on the current row. The row's stored cells stay as they are
// until the edit is stored, while value() and valueAt() already show the new one through cellAt().
void Recordset::setValue(int index, const QVariant& value)
{
    State& d = *d_;
    requireField(index);
    requireCurrent();
    if (!isUpdatable())
        notUpdatable(QStringLiteral("Die Datensatzgruppe kann nicht geändert werden."));
    if (d.writer && !d.writer->writes(index))
        notUpdatable(QStringLiteral("Das Feld '%1' kann nicht geändert werden.").arg(fieldName(index)));
    // Converted before the edit begins, so a failing conversion starts none.
    const Cell cell = toCell(d.store, index, value, fieldType(index));
    if (d.edit == EditMode::None) {
        d.edit = EditMode::InProgress;
        d.editRow = d.rows[size_t(d.pos)];
        d.buffer.assign(d.fields.size(), std::nullopt);
    }
    d.buffer[size_t(index)] = cell;
    Q_EMIT rowChanged(d.pos);
}

// On failure only this value is taken back. Without an earlier edit the new one is cancelled;
// otherwise the field gets back what the buffer held. With 5 pending and 7 refused, 5 is pending
// again and the edit goes on.
void Recordset::setValueAndUpdate(int index, const QVariant& value)
{
    requireField(index);
    const bool pending = d_->edit != EditMode::None;
    const std::optional<Cell> earlier = pending ? d_->buffer[size_t(index)] : std::nullopt;
    setValue(index, value);
    try {
        update();
    } catch (const Error&) {
        if (!pending) {
            cancelUpdate();
        } else {
            d_->buffer[size_t(index)] = earlier;
            Q_EMIT rowChanged(d_->indexOf(d_->editRow));
        }
        throw;
    }
}

QVariant Recordset::valueAt(int index, int field) const
{
    requireField(field);
    return toVariant(d_->store, d_->cellAt(d_->rowAt(index), field), fieldType(field));
}

QString Recordset::textAt(int index, int field) const
{
    requireField(field);
    return toText(d_->store, d_->cellAt(d_->rowAt(index), field), fieldType(field));
}

// A text is given as its stored bytes, without conversion; any other kind gives a null view. The
// view does not own the bytes and must not be used once the store is gone.
QByteArrayView Recordset::textBytesAt(int index, int field) const
{
    requireField(field);
    const Cell cell = d_->cellAt(d_->rowAt(index), field);
    return cell.kind == CellKind::Text ? d_->store.bytes(cell) : QByteArrayView();
}

// Nothing is converted: a text such as 12 gives nullopt, as Null does.
std::optional<qint64> Recordset::integerAt(int index, int field) const
{
    requireField(field);
    const Cell cell = d_->cellAt(d_->rowAt(index), field);
    return cell.kind == CellKind::Integer ? std::optional<qint64>(cell.value) : std::nullopt;
}

// The new row is shown at the end, whatever the sort and filter say. Nothing is written before
// update().
void Recordset::addNew()
{
    flushEdit();
    State& d = *d_;
    if (!isUpdatable())
        notUpdatable(QStringLiteral("Der Datensatzgruppe können keine Datensätze hinzugefügt werden."));
    // Taken before appendShownRow() moves to the new row, so that cancelUpdate() can go back.
    d.posBeforeAdd = d.pos;
    const uint32_t row = appendShownRow();
    d.store.setState(row, RowState::Added);
    d.edit = EditMode::Add;
    d.editRow = row;
    d.buffer.assign(d.fields.size(), std::nullopt);
    Q_EMIT rowInserted(d.pos);
    Q_EMIT currentChanged(d.pos);
}

// Adds a finished row to a recordset in memory without going through an edit. Too many texts are
// refused: three for two fields ask requireField() for field 2, which throws.
void Recordset::addTextRow(std::initializer_list<QStringView> texts)
{
    flushEdit();
    State& d = *d_;
    if (!d.open || d.connection.isOpen())
        notUpdatable(QStringLiteral("Der Datensatzgruppe können keine Datensätze hinzugefügt werden."));
    if (texts.size() > d.fields.size())
        requireField(int(texts.size()) - 1);
    // All texts are converted before the row is appended, so a failure leaves no half-filled row.
    // Fields past the last text stay as appendRow() made them.
    std::vector<Cell> cells;
    cells.reserve(texts.size());
    for (QStringView text : texts) {
        const int field = int(cells.size());
        const FieldType type = d.fields[size_t(field)].type;
        cells.push_back(type == FieldType::Text ? d.store.textCell(field, text)
                                                : toCell(d.store, field, text.toString(), type));
    }
    const uint32_t row = appendShownRow();
    for (size_t field = 0; field < cells.size(); ++field)
        d.store.setCell(row, int(field), cells[field]);
    Q_EMIT rowInserted(d.pos);
    Q_EMIT currentChanged(d.pos);
}

// Announces the row and moves to it, but leaves rowInserted and currentChanged to the caller, who
// first sets the row's state or values.
uint32_t Recordset::appendShownRow()
{
    State& d = *d_;
    Q_EMIT rowAboutToBeInserted(d.size());
    const uint32_t row = d.store.appendRow();
    d.order.push_back(row);
    d.rows.push_back(row);
    d.pos = d.size() - 1;
    d.onGap = false;
    return row;
}

// Writes to the database first and changes the stored row only afterwards, so a refusal leaves the
// edit open to be corrected or cancelled. everyField has a bearing on changed rows only, not on
// new ones.
void Recordset::writeImmediately(bool everyField)
{
    State& d = *d_;
    const uint32_t row = d.editRow;
    if (d.edit == EditMode::Add) {
        // The new row as stored (defaults included) is read back within the insert.
        Transaction transaction(d.connection);
        const int64_t rowid = d.writer->insert(d.buffer);
        const std::vector<Cell> stored = d.writer->readBack(rowid);
        transaction.commit();
        for (size_t f = 0; f < stored.size(); ++f)
            d.store.setCell(row, int(f), stored[f]);
        d.store.setRowid(row, rowid);
        d.store.setState(row, RowState::Unchanged);
        return;
    }
    std::vector<std::pair<int, Cell>> changes;
    for (size_t f = 0; f < d.buffer.size(); ++f)
        if (d.buffer[f])
            changes.emplace_back(int(f), *d.buffer[f]);
    // cells() supplies the row as last read or written; the new values travel separately in
    // changes.
    d.writer->update(d.store.rowid(row), d.cells(row), changes,
                     everyField ? RowWriter::Check::EveryField : RowWriter::Check::ChangedFields);
    d.applyBuffer();
}

void Recordset::update()
{
    store(false);
}

void Recordset::updateWhileUnchanged()
{
    if (d_->writer && d_->lock == LockType::BatchOptimistic)
        notUpdatable(QStringLiteral("Eine Änderung in der Stapelaktualisierung kann nicht sofort gegen den ganzen "
                                    "Datensatz geprüft werden."));
    store(true);
}

// Does nothing without an edit. A writer under the Optimistic lock writes now, one under the batch
// lock enters the row in pending, and without a writer only the stored row changes. The row keeps
// its place in the list, since neither sort nor filter is applied to its new values.
void Recordset::store(bool everyField)
{
    State& d = *d_;
    if (d.edit == EditMode::None)
        return;
    const uint32_t row = d.editRow;
    if (d.writer && d.lock == LockType::Optimistic) {
        writeImmediately(everyField);
    } else {
        if (d.writer && d.edit == EditMode::Add) {
            d.pending.push_back(row);
        } else if (d.writer && d.store.state(row) == RowState::Unchanged) {
            // Must come before applyBuffer(), which overwrites these values. A row changed twice
            // keeps those of the first time, as it is then Modified and no longer Unchanged.
            d.read.emplace(row, d.cells(row));
            d.store.setState(row, RowState::Modified);
            d.pending.push_back(row);
        } else if (!d.writer) {
            d.store.setState(row, RowState::Unchanged);
        }
        d.applyBuffer();
    }
    d.edit = EditMode::None;
    d.buffer.clear();
    Q_EMIT rowChanged(d.indexOf(row));
}

// An added row is taken out again, a changed one shows its stored values. With five rows and pos
// 2, addNew() moves to 5; cancelling removes index 5 and returns to 2. The added row stays in the
// store as Dropped.
void Recordset::cancelUpdate()
{
    State& d = *d_;
    if (d.edit == EditMode::Add) {
        const int removed = d.indexOf(d.editRow);
        Q_EMIT rowsAboutToBeRemoved(removed, removed);
        d.store.setState(d.editRow, RowState::Dropped);
        d.order.erase(std::find(d.order.begin(), d.order.end(), d.editRow));
        d.rows.erase(d.rows.begin() + removed);
        d.edit = EditMode::None;
        d.buffer.clear();
        d.pos = std::min(d.posBeforeAdd, d.size());
        d.onGap = false;
        Q_EMIT rowsRemoved(removed, removed);
        Q_EMIT currentChanged(currentIndex());
    } else if (d.edit == EditMode::InProgress) {
        d.edit = EditMode::None;
        d.buffer.clear();
        Q_EMIT rowChanged(d.pos);
    }
}

void Recordset::deleteRow()
{
    State& d = *d_;
    if (d.edit == EditMode::Add) {
        cancelUpdate();
        return;
    }
    requireCurrent();
    if (!isUpdatable())
        notUpdatable(QStringLiteral("Aus der Datensatzgruppe können keine Datensätze gelöscht werden."));
    d.edit = EditMode::None;
    d.buffer.clear();
    const uint32_t row = d.rows[size_t(d.pos)];
    // Comes before the signals and the removal from the lists: if the database refuses the
    // deletion this throws and the row is still shown, though an edit on it has been discarded.
    dropRow(row);
    Q_EMIT rowsAboutToBeRemoved(d.pos, d.pos);
    d.order.erase(std::find(d.order.begin(), d.order.end(), row));
    d.rows.erase(d.rows.begin() + d.pos);
    d.onGap = true;
    Q_EMIT rowsRemoved(d.pos, d.pos);
    Q_EMIT currentChanged(-1);
}

void Recordset::deleteFirstRows(int count)
{
    State& d = *d_;
    if (count <= 0)
        return;
    if (count > d.size())
        throw Error(Error::Kind::NoCurrentRow, QStringLiteral("Die Zeile %1 wird nicht angezeigt.").arg(count - 1));
    if (!isUpdatable())
        notUpdatable(QStringLiteral("Aus der Datensatzgruppe können keine Datensätze gelöscht werden."));
    flushEdit();
    // A row whose deletion is refused stays, with the rows after it; those before it go.
    int dropped = 0;
    std::exception_ptr refusal;
    try {
        for (; dropped < count; ++dropped)
            dropRow(d.rows[size_t(dropped)]);
    } catch (...) {
        // The refusal is held back until the lists and listeners are in step. If the third of five
        // deletions is refused, dropped is 2: two rows leave, the signals go out, and then the
        // error is thrown on.
        refusal = std::current_exception();
    }
    if (dropped > 0) {
        // The rows the filter hides stay; the deleted ones leave the order in one pass.
        const bool everyRowShown = d.order.size() == d.rows.size();
        Q_EMIT rowsAboutToBeRemoved(0, dropped - 1);
        // rows is a part of order in the same sequence, so equal sizes mean equal lists and the
        // front can simply be cut off. Otherwise the rows to go are told from the hidden ones by
        // the state dropRow() gave them.
        if (everyRowShown)
            d.order.erase(d.order.begin(), d.order.begin() + dropped);
        else
            std::erase_if(d.order, [&d](uint32_t row) {
                const RowState state = d.store.state(row);
                return state == RowState::Dropped || state == RowState::Deleted;
            });
        d.rows.erase(d.rows.begin(), d.rows.begin() + dropped);
        d.pos = 0;
        d.onGap = false;
        Q_EMIT rowsRemoved(0, dropped - 1);
        Q_EMIT currentChanged(currentIndex());
    }
    if (refusal)
        std::rethrow_exception(refusal);
}

// Deletes the row in the database or marks it; the lists and the signals are left to the caller.
// Under the Optimistic lock the state changes only once remove() has succeeded.
void Recordset::dropRow(uint32_t row)
{
    State& d = *d_;
    if (d.writer && d.lock == LockType::Optimistic) {
        d.writer->remove(d.store.rowid(row), d.cells(row));
        d.store.setState(row, RowState::Dropped);
    } else if (d.writer && d.store.state(row) == RowState::Added) {
        // The row was never written, so the batch has nothing to delete and merely forgets it.
        d.store.setState(row, RowState::Dropped);
        d.pending.erase(std::find(d.pending.begin(), d.pending.end(), row));
    } else if (d.writer) {
        // A Modified row is in pending already, with its values as read. Only its state turns to
        // Deleted, so updateBatch() removes it without writing the change first.
        if (d.store.state(row) == RowState::Unchanged) {
            d.read.emplace(row, d.cells(row));
            d.pending.push_back(row);
        }
        d.store.setState(row, RowState::Deleted);
    } else {
        d.store.setState(row, RowState::Dropped);
    }
}

// Writes the pending rows in one transaction, in the order they were first changed. Row states,
// pending and read change only after the commit, so one refused row leaves the whole batch pending
// for another try.
void Recordset::updateBatch()
{
    update();
    State& d = *d_;
    if (!d.writer || d.pending.empty())
        return;
    std::vector<std::pair<uint32_t, std::vector<Cell>>> inserted;
    Transaction transaction(d.connection);
    for (uint32_t row : d.pending) {
        switch (d.store.state(row)) {
        case RowState::Added: {
            std::vector<std::optional<Cell>> values(d.fields.size());
            // Null fields are left out of the insert, which lets the table's defaults take effect;
            // readBack() then fetches the row with them.
            for (size_t f = 0; f < values.size(); ++f)
                if (d.store.cell(row, int(f)).kind != CellKind::Null)
                    values[f] = d.store.cell(row, int(f));
            const int64_t rowid = d.writer->insert(values);
            std::vector<Cell> stored = d.writer->readBack(rowid);
            // The rowid travels as an extra last cell: with three fields stored has four cells,
            // and the loop after the commit stops before the last.
            stored.push_back(RowStore::integerCell(rowid));
            inserted.emplace_back(row, std::move(stored));
            break;
        }
        case RowState::Modified: {
            const std::vector<Cell>& read = d.read.at(row);
            std::vector<std::pair<int, Cell>> changes;
            // Compared with the values as read, so a field that was changed and then set back is
            // not among the changes.
            for (size_t f = 0; f < read.size(); ++f)
                if (!sameCell(d.store, read[f], d.store.cell(row, int(f))))
                    changes.emplace_back(int(f), d.store.cell(row, int(f)));
            d.writer->update(d.store.rowid(row), read, changes);
            break;
        }
        case RowState::Deleted:
            d.writer->remove(d.store.rowid(row), d.read.at(row));
            break;
        default:
            break;
        }
    }
    transaction.commit();

    // A written row becomes Unchanged, so that its next change enters pending anew.
    for (uint32_t row : d.pending)
        d.store.setState(row, d.store.state(row) == RowState::Deleted ? RowState::Dropped : RowState::Unchanged);
    for (const auto& [row, stored] : inserted) {
        for (size_t f = 0; f + 1 < stored.size(); ++f)
            d.store.setCell(row, int(f), stored[f]);
        d.store.setRowid(row, stored.back().value);
        // A filter set after the row was added may hide it; then there is no shown row to
        // announce.
        if (const int index = d.indexOf(row); index >= 0)
            Q_EMIT rowChanged(index);
    }
    d.pending.clear();
    d.read.clear();
}

EditMode Recordset::editMode() const
{
    return d_->edit;
}

void Recordset::flushEdit()
{
    if (d_->edit != EditMode::None)
        update();
}

void Recordset::setSort(const QString& sort)
{
    flushEdit();
    // Parsed before anything changes, so a text that cannot be read leaves the old sort in force.
    std::vector<SortKey> keys = parseSortKeys(sort, lookupOf(*this));
    Q_EMIT aboutToReset();
    d_->sortKeys = std::move(keys);
    d_->sortText = sort;
    // The filter picks from order and keeps its sequence, so the order has to be rebuilt first.
    d_->rebuildOrder();
    d_->applyFilter();
    d_->pos = 0;
    d_->onGap = false;
    Q_EMIT rowsReset();
    Q_EMIT currentChanged(currentIndex());
}

QString Recordset::sort() const
{
    return d_->sortText;
}

void Recordset::setFilter(const QString& criteria)
{
    flushEdit();
    // A text that cannot be read leaves the filter in force.
    const Criteria parsed = Criteria::parse(criteria);
    std::optional<Predicate> next;
    // Empty criteria leave next unset, and applyFilter() then shows all rows of order. An unknown
    // field throws here, before the first signal, with the old filter still in place.
    if (!parsed.isEmpty())
        next.emplace(parsed, lookupOf(*this));
    Q_EMIT aboutToReset();
    d_->filter = std::move(next);
    d_->filterText = criteria;
    d_->applyFilter();
    d_->pos = 0;
    d_->onGap = false;
    Q_EMIT rowsReset();
    Q_EMIT currentChanged(currentIndex());
}

QString Recordset::filter() const
{
    return d_->filterText;
}

// Moves to the first match, or to EOF when there is none.
bool Recordset::find(const QString& criteria, FindStart start)
{
    flushEdit();
    State& d = *d_;
    const Predicate predicate(Criteria::parse(criteria), lookupOf(*this));
    // CurrentRow includes the current row, NextRow starts after it, and any other start searches
    // from the first row. After a deletion pos is already the next row, so NextRow adds nothing.
    // At BOF pos is -1 and both begin at 0.
    int from = 0;
    if (start == FindStart::CurrentRow)
        from = std::max(d.pos, 0);
    else if (start == FindStart::NextRow)
        from = d.onGap ? d.pos : d.pos + 1;
    for (int i = std::max(from, 0); i < d.size(); ++i) {
        if (predicate.matches(d.store, d.rows[size_t(i)])) {
            moveTo(i);
            return true;
        }
    }
    moveTo(d.size());
    return false;
}

}  // namespace db
