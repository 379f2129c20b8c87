#pragma once
// Internal to platform/db: the Sort of a recordset ("Feld0", "YM ASC", "DokuBez, RevBez
// DESC") and the stable ordering of rows by it.

#include "platform/db/Predicate.h"
#include "platform/db/RowStore.h"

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

// Orders the rows stably by the keys: Null first, then numbers, then texts without
// regard to letter case (ISO dates sort as their texts do).
void sortRows(std::vector<uint32_t>& rows, const RowStore& store, const std::vector<SortKey>& keys);

}  // namespace db
