#pragma once
// Internal to platform/db: the Sort of a recordset ("Feld0", "YM ASC", "DokuBez, RevBez
// DESC") and the stable ordering of rows by it; the database's own order of values.

#include "platform/db/Predicate.h"
#include "platform/db/RowStore.h"

#include <QByteArrayView>
#include <QString>

#include <vector>

namespace db {

struct SortKey {
    int column = 0;
    bool descending = false;
};

// Reads a sort text: field names (brackets allowed) each with ASC or DESC, separated by
// commas. Fails with BadCriteria or NoSuchField.
std::vector<SortKey> parseSortKeys(const QString& text, const Predicate::FieldLookup& lookup);

// Orders the rows stably by the keys: Null first, then numbers, then texts in the
// database's text collation (ISO dates sort as their texts do).
void sortRows(std::vector<uint32_t>& rows, const RowStore& store, const std::vector<SortKey>& keys);

// A cell's value as the database compares it: its kind and its number or its bytes.
struct CellValue {
    CellKind kind = CellKind::Null;
    int64_t integer = 0;
    double real = 0;
    QByteArrayView bytes;
};

// The value of a cell of the store (its bytes valid as long as the store).
CellValue valueOf(const RowStore& store, Cell cell);
// Orders two values as the database orders those of a column: Null first, then numbers by
// value, then texts (case-blind in the order of the collation of every text
// column, else by their bytes), then binary values by their bytes. <0, 0, >0.
int compareValues(const CellValue& a, const CellValue& b, bool caseBlind);

}  // namespace db
