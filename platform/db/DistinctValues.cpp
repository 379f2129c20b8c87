/*
 * Runs a query once, sorts the values of each result column into a set of their own as the rows go
 * by, and later hands one column's set out as a recordset. The constructor does all the reading,
 * so a list shows the data as it stood then. Within a column one row number ties a value's parts
 * together: it finds the cell in the store, the comparable form in the vector and the place in the
 * set. The set compares row numbers through the vector, so a value has to be there before its
 * number is inserted.
 */
#include "platform/db/DistinctValues.h"

#include "platform/db/Error.h"
#include "platform/db/FieldType.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowSort.h"
#include "platform/db/RowStore.h"
#include "platform/db/Statement.h"

#include <sqlite3.h>

#include <algorithm>
#include <set>

namespace db {

namespace {

// The value of a result column of the statement's current row; its bytes are valid until
// the statement moves on.
CellValue resultValue(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: {
        const int64_t value = sqlite3_column_int64(statement, column);
        return {CellKind::Integer, value, double(value), {}};
    }
    case SQLITE_FLOAT:
        return {CellKind::Real, 0, sqlite3_column_double(statement, column), {}};
    case SQLITE_TEXT: {
        // The text is fetched before its length, so that sqlite3_column_bytes counts the bytes of
        // the UTF-8 form just asked for.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return {CellKind::Text, 0, 0, QByteArrayView(text, sqlite3_column_bytes(statement, column))};
    }
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        return {CellKind::Blob, 0, 0, QByteArrayView(bytes, sqlite3_column_bytes(statement, column))};
    }
    default:
        return {};
    }
}

// Whether two values are the very same (not only equal in order).
bool same(const CellValue& a, const CellValue& b)
{
    // The kind counts too: 2 and 2.0 are not the same here and go on to the lookup by order.
    return a.kind == b.kind && a.integer == b.integer && a.real == b.real && a.bytes == b.bytes;
}

// A value given to compare with a column's: a whole number, a real, or else its text (kept
// in text).
CellValue givenValue(const QVariant& value, QByteArray& text)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return {CellKind::Integer, value.toLongLong(), value.toDouble(), {}};
    case QMetaType::Double:
    case QMetaType::Float:
        return {CellKind::Real, 0, value.toDouble(), {}};
    default:
        text = value.toString().toUtf8();
        return {CellKind::Text, 0, 0, text};
    }
}

}  // namespace

struct DistinctValues::Column {
    // The order of the stored values; a value read is looked up without being stored.
    struct Order {
        using is_transparent = void;
        const Column* column;
        const CellValue& of(uint32_t row) const { return column->values[row]; }
        const CellValue& of(const CellValue& value) const { return value; }
        template <typename A, typename B>
        bool operator()(const A& a, const B& b) const
        {
            return compareValues(of(a), of(b), column->caseBlind) < 0;
        }
    };

    QString name;
    FieldType type = FieldType::Variant;
    bool caseBlind = false;
    RowStore store{1};              // the first read of each distinct value
    std::vector<CellValue> values;  // the stored values, by row of the store
    std::set<uint32_t, Order> order{Order{this}};
    uint32_t last = 0;  // the stored row that the value read last stands with

    // Tries the value read last, then the set, and stores the value when neither has it. After
    // "welle", a "Welle" in a case-blind column finds row 0 and stores nothing.
    void add(const CellValue& value)
    {
        // Lists mostly hold a few values that come again and again.
        if (!values.empty() && same(value, values[last]))
            return;
        // The first stored value not ordered before this one; if this one is not ordered before it
        // either, the two are equal. Otherwise it marks the place for the insert below.
        const auto at = order.lower_bound(value);
        if (at != order.end() && !order.key_comp()(value, *at)) {
            last = *at;
            return;
        }
        Cell cell{value.kind, value.integer};
        if (value.kind == CellKind::Real)
            cell = RowStore::realCell(value.real);
        else if (value.kind == CellKind::Text || value.kind == CellKind::Blob)
            cell = store.bytesCell(0, value.kind, value.bytes.data(), value.bytes.size());
        store.appendCell(0, cell);
        last = store.endRow();
        // Built from the store's cell, as the bytes passed in end with the statement's next step.
        values.push_back(valueOf(store, cell));
        order.insert(at, last);
    }
};

DistinctValues::DistinctValues(const Connection& connection, const QString& sql, const QVariantList& parameters)
    : connection_(connection)
{
    Statement query(connection.database(), sql);
    sqlite3_stmt* handle = query.handle();
    // Names and types are known before the first row, so a query without rows still has its
    // columns and gives empty lists.
    for (int i = 0; i < query.columnCount(); ++i) {
        // Each Column stays at one address on the heap, because its order holds a pointer back to
        // it; moving one would leave that pointer dangling.
        auto column = std::make_unique<Column>();
        column->name = QString::fromUtf8(sqlite3_column_name(handle, i));
        // SQLite tells a declared type for a column taken straight from a table, not for an
        // expression.
        column->type = fieldTypeOfDeclared(QString::fromUtf8(sqlite3_column_decltype(handle, i)));
        column->caseBlind = column->type == FieldType::Text;
        columns_.push_back(std::move(column));
    }
    query.bindAll(parameters);
    while (query.step())
        for (size_t i = 0; i < columns_.size(); ++i)
            columns_[i]->add(resultValue(handle, int(i)));
}

// Defined here, where Column is a complete type, as destroying the unique_ptr members requires.
DistinctValues::~DistinctValues() = default;

std::shared_ptr<Recordset> DistinctValues::values(const QString& name, const QVariantList& leftOut) const
{
    // Where two result columns share a name, the first one is taken.
    const auto named = std::find_if(columns_.begin(), columns_.end(), [&name](const std::unique_ptr<Column>& column) {
        return column->name.compare(name, Qt::CaseInsensitive) == 0;
    });
    if (named == columns_.end())
        throw Error(Error::Kind::NoSuchField, QStringLiteral("Das Feld '%1' ist nicht vorhanden.").arg(name));
    const Column& column = **named;
    // Holds the bytes that the text values in excluded point into, so it has to live as long as
    // they are compared.
    std::vector<QByteArray> texts(size_t(leftOut.size()));
    std::vector<CellValue> excluded;
    for (qsizetype i = 0; i < leftOut.size(); ++i)
        excluded.push_back(givenValue(leftOut[i], texts[size_t(i)]));
    RowStore list(1);
    for (const uint32_t row : column.order) {
        const CellValue& value = column.values[row];
        const auto equal = [&](const CellValue& out) { return compareValues(value, out, column.caseBlind) == 0; };
        // With nothing to leave out Null stays; a single excluded value drops it as well, since
        // NULL <> 0 is not true in SQL.
        if (!excluded.empty() && (value.kind == CellKind::Null || std::any_of(excluded.begin(), excluded.end(), equal)))
            continue;
        Cell cell = column.store.cell(row, 0);
        // Texts and binary values are entered anew into list, because the recordset takes over
        // that store while the column keeps its own for further calls.
        if (cell.kind == CellKind::Text || cell.kind == CellKind::Blob)
            cell = list.bytesCell(0, cell.kind, value.bytes.data(), value.bytes.size());
        list.appendCell(0, cell);
        list.endRow();
    }
    auto result = std::make_shared<Recordset>();
    result->openRows(connection_, column.name, column.type, std::move(list));
    return result;
}

}  // namespace db
