/*
 * Turns a sort text into column keys and orders row numbers by them, and separately compares
 * single values taken out of a store. The first path runs from parseSortKeys to sortRows, the
 * second from valueOf to compareValues. Both place values of different kinds by the same rank, but
 * texts differ: sortRows uses the German sort key, compareValues a case-blind or plain byte
 * comparison.
 */
#include "platform/db/RowSort.h"

#include "platform/db/Collation.h"
#include "platform/db/Error.h"
#include "platform/runtime/GermanOrder.h"

#include <algorithm>

namespace db {

namespace {

// Integer and Real share rank 1, so they compare by value with each other; callers use only the
// sign of a rank difference.
int rank(CellKind kind)
{
    switch (kind) {
    case CellKind::Null:
        return 0;
    case CellKind::Integer:
    case CellKind::Real:
        return 1;
    case CellKind::Text:
        return 2;
    case CellKind::Blob:
        return 3;
    }
    return 0;
}

}  // namespace

std::vector<SortKey> parseSortKeys(const QString& text, const Predicate::FieldLookup& lookup)
{
    std::vector<SortKey> keys;
    if (text.trimmed().isEmpty())
        return keys;
    for (const QString& part : text.split(u',')) {
        QString name = part.trimmed();
        SortKey key;
        const auto endsWithWord = [&](QLatin1String word) {
            // The word counts only after a space and with something before it, so a field named
            // just "DESC" stays a name. "[Feld0] DESC" loses four characters, is trimmed, then
            // loses its brackets, giving Feld0 descending.
            return name.size() > word.size() && name.endsWith(word, Qt::CaseInsensitive)
                && name[name.size() - word.size() - 1].isSpace();
        };
        if (endsWithWord(QLatin1String("DESC"))) {
            key.descending = true;
            name.chop(4);
        } else if (endsWithWord(QLatin1String("ASC"))) {
            name.chop(3);
        }
        name = name.trimmed();
        if (name.startsWith(u'[') && name.endsWith(u']'))
            name = name.mid(1, name.size() - 2).trimmed();
        // An empty part, as in "A,,B" or after a trailing comma, fails the whole sort, while an
        // entirely blank text above means no keys.
        if (name.isEmpty())
            throw Error(Error::Kind::BadCriteria, QStringLiteral("Die Sortierung '%1' ist fehlerhaft.").arg(text));
        key.column = lookup(name).first;
        if (key.column < 0)
            throw Error(Error::Kind::NoSuchField,
                        QStringLiteral("Das Feld '%1' der Sortierung ist nicht vorhanden.").arg(name));
        keys.push_back(key);
    }
    return keys;
}

void sortRows(std::vector<uint32_t>& rows, const RowStore& store, const std::vector<SortKey>& keys)
{
    // Each text's key of the German order is made once per row and key, not once per comparison.
    std::vector<std::vector<QByteArray>> texts(keys.size());
    for (size_t k = 0; k < keys.size(); ++k) {
        // Indexed by row number, not by position in rows, so the lookup still holds while the sort
        // moves the entries, and rows may be a subset of the store.
        texts[k].resize(store.rowCount());
        for (uint32_t row : rows) {
            const Cell cell = store.cell(row, keys[k].column);
            if (cell.kind == CellKind::Text)
                texts[k][row] = runtime::germanSortKey(store.text(cell));
        }
    }
    std::stable_sort(rows.begin(), rows.end(), [&](uint32_t a, uint32_t b) {
        for (size_t k = 0; k < keys.size(); ++k) {
            const Cell ca = store.cell(a, keys[k].column);
            const Cell cb = store.cell(b, keys[k].column);
            int result = rank(ca.kind) - rank(cb.kind);
            if (result == 0 && rank(ca.kind) == 1) {
                const double na = RowStore::number(ca), nb = RowStore::number(cb);
                result = na < nb ? -1 : (nb < na ? 1 : 0);
            } else if (result == 0 && ca.kind == CellKind::Text) {
                result = texts[k][a].compare(texts[k][b]);
            }
            // Equal values fall through to the next key. Descending flips the sign only, so Null
            // then comes last, while rows equal in every key keep their earlier order.
            if (result != 0)
                return keys[k].descending ? result > 0 : result < 0;
        }
        return false;
    });
}

CellValue valueOf(const RowStore& store, Cell cell)
{
    switch (cell.kind) {
    case CellKind::Integer:
        // The number is filled in twice so that compareValues can set an Integer against a Real.
        return {cell.kind, cell.value, double(cell.value), {}};
    case CellKind::Real:
        return {cell.kind, 0, RowStore::number(cell), {}};
    case CellKind::Text:
    case CellKind::Blob:
        return {cell.kind, 0, 0, store.bytes(cell)};
    case CellKind::Null:
        break;
    }
    return {};
}

int compareValues(const CellValue& a, const CellValue& b, bool caseBlind)
{
    if (const int ranks = rank(a.kind) - rank(b.kind); ranks != 0)
        return ranks;
    switch (a.kind) {
    case CellKind::Null:
        return 0;
    case CellKind::Integer:
    case CellKind::Real:
        // Two integers compare exactly, since doubles merge neighbours above 2^53; a mixed pair
        // such as 3 and 2.5 compares as doubles.
        if (a.kind == CellKind::Integer && b.kind == CellKind::Integer)
            return a.integer < b.integer ? -1 : (b.integer < a.integer ? 1 : 0);
        return a.real < b.real ? -1 : (b.real < a.real ? 1 : 0);
    case CellKind::Text:
        return caseBlind ? compareNoCaseDe(a.bytes, b.bytes) : a.bytes.compare(b.bytes);
    case CellKind::Blob:
        return a.bytes.compare(b.bytes);
    }
    return 0;
}

}  // namespace db
