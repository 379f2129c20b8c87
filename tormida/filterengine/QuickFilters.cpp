#include "tormida/filterengine/QuickFilters.h"

namespace filterengine {

namespace {

enum QuickFilterKind : int16_t {
    kEquals = 0,
    kMatchAtStart = 1,
    kMatchInside = 11,
    kCreatedFrom = 2,
    kChangedFrom = 3,
};

// The criterion of one entry; the month-first form of a date entry into dateQuery.
QString entryCriterion(const BuilderContext& context, const QuickFilterEntry& entry, bool secondEntry,
                       QString& dateQuery)
{
    switch (entry.kind) {
    case kEquals:
        return FilterExprEquals(context, entry.fieldName, entry.value);
    case kMatchAtStart:
        return secondEntry ? QString() : FilterExprFileName(context, entry.fieldName, entry.value);
    case kMatchInside:
        return FilterExprFileNameIfSet(context, entry.fieldName, entry.value);
    case kCreatedFrom:
        dateQuery = FilterExprCreatedFromQuery(context, entry.value);
        return FilterExprCreatedFrom(context, entry.value);
    case kChangedFrom:
        dateQuery = FilterExprChangedFromQuery(context, entry.value);
        return FilterExprChangedFrom(context, entry.value);
    default:
        return {};
    }
}

}  // namespace

void AssignQuickFilterSlot(int slot, QuickFilters& filters, const QVariant& value, const QString& field)
{
    if (slot < 1 || slot > int(filters.size()))
        return;
    QuickFilterEntry& entry = filters[size_t(slot - 1)];
    entry.kind = kEquals;
    if (field == QStringLiteral("Erstellt"))
        entry.kind = kCreatedFrom;
    else if (field == QStringLiteral("Geaendert"))
        entry.kind = kChangedFrom;
    entry.value = value;
    entry.fieldName = field;
}

QuickFilterText BuildQuickFilterText(const BuilderContext& context, int count, const QuickFilters& filters)
{
    QuickFilterText text;
    text.filter = entryCriterion(context, filters[0], false, text.dateQuery);
    if (count == 2) {
        const QString second = entryCriterion(context, filters[1], true, text.dateQuery);
        if (!second.isEmpty())
            text.filter = text.filter.isEmpty() ? second : text.filter + QStringLiteral(" AND ") + second;
    }
    return text;
}

}  // namespace filterengine
