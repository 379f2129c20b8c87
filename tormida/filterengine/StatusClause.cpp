/*
 * Scans the boxes for the lowest and highest ticked state and writes the range between them as
 * SQL, once to stand alone and once to append to a condition, with matching texts for the header
 * and the information row.
 */
#include "tormida/filterengine/StatusClause.h"

#include <algorithm>

namespace filterengine {

StatusClause statusClauseOf(const std::array<bool, kStatusBoxes>& ticked)
{
    StatusClause clause;
    // Set ahead of the early return, so none or all six ticked come back as they were, with empty
    // texts.
    clause.ticked = ticked;
    int lo = -1;
    int hi = -1;
    for (int status = 0; status < kStatusBoxes; ++status) {
        if (!ticked[size_t(status)])
            continue;
        if (lo < 0)
            lo = status;
        hi = status;
    }
    if (lo < 0 || std::all_of(ticked.begin(), ticked.end(), [](bool on) { return on; }))
        return clause;
    const QString pad(13, u' ');
    QString condition;
    if (lo == hi) {
        condition = QStringLiteral(" Status = %1").arg(lo);
        clause.description = QStringLiteral(" = %1").arg(lo);
    } else {
        condition = QStringLiteral(" Status >= %1  AND Status <= %2").arg(lo).arg(hi);
        clause.description = QStringLiteral(" >= %1 und <= %2").arg(lo).arg(hi);
        // Both ends are ticked already: with 1, 2 and 4 ticked, lo is 1 and hi is 4, and the loop
        // adds only 3.
        for (int status = lo + 1; status < hi; ++status)
            clause.ticked[size_t(status)] = true;
    }
    clause.caption = pad + QStringLiteral("Status") + clause.description;
    clause.filterForm = QStringLiteral(" (") + condition + u')';
    clause.andForm = QStringLiteral(" AND (") + condition + u')';
    return clause;
}

}  // namespace filterengine
