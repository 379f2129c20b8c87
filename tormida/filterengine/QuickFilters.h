#pragma once
// The browser's date and text filters as filter texts: the entries of QuickFilterArray
// and the recordset filter their first one or two entries give.

#include "tormida/filterengine/CriterionBuilders.h"
#include "tormida/filterengine/FilterModel.h"

#include <QString>
#include <QVariant>

namespace filterengine {

// Fills entry slot − 1 (slot 1 to 3) with field and value, kind 2 for "Erstellt", 3 for
// "Geaendert", else 0. Any other slot changes nothing.
void AssignQuickFilterSlot(int slot, QuickFilters& filters, const QVariant& value, const QString& field);

struct QuickFilterText {
    QString filter;  // the recordset filter, dates day first
    QString dateQuery;  // the date criterion month first, for statements; "" without a date entry
};

// The criteria of entry 0, and of entry 1 when count is 2, joined by " AND " (an empty
// criterion left out): kind 0 equals, 1 and 11 wildcard match (kind 1 only in entry 0),
// 2 created and 3 changed on or after the day; any other kind none.
QuickFilterText BuildQuickFilterText(const BuilderContext& context, int count, const QuickFilters& filters);

}  // namespace filterengine
