#pragma once
// The plot list's cleaning rules: only status 2, or only 3 and 4; only the highest
// revision of a document; only the first row of a file name. Rows are compared only
// within groups of equal lower-cased names, so long lists need no pairwise pass.

#include <QString>

#include <cstdint>
#include <memory>

namespace db {
class Recordset;
}

namespace plotlist {

// Deletes, in place, every row whose Status is not 2 (status 2) or neither 3 nor 4 (any
// other status); the others keep their order.
void DeleteNoStatus2or3or4(db::Recordset& list, int16_t status);

// The list without every row whose Dateiname (ignoring case) stands in an earlier row: a
// new list of the kept rows in order (plot data only where Printer is set), or list
// itself when nothing goes.
std::shared_ptr<db::Recordset> DeleteDouble(const std::shared_ptr<db::Recordset>& list);

// The list with only the highest revision of each DokuBez (ignoring case), as far as two
// revisions compare: numbers 0 to 99 by value, single letters a to z by the alphabet,
// 0 below a text from "a" to "z". A new list or list itself, as DeleteDouble. Throws
// runtime::Error for a number revision outside the 16-bit range, changing nothing.
std::shared_ptr<db::Recordset> DeleteLowRev(const std::shared_ptr<db::Recordset>& list);

// Which of two revisions ranks lower: -1 the first, 1 the second, 0 none or not comparable.
int lowerRevision(const QString& first, const QString& second);

}  // namespace plotlist
