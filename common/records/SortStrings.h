#pragma once
// Sorting texts in place without regard to letter case: the key of a text is its upper
// case, compared character by character by code, so umlauts sort after Z.

#include <QString>
#include <QStringList>

namespace records {

// Sorts the elements low to high (indexes within list) in ascending key order; the
// others stay untouched. Elements of equal keys end up next to each other in no
// defined order. Nothing happens when low is not below high.
void SortStrings(QStringList& list, int low, int high);

// Exchanges the contents of two texts.
void SwapValues(QString& a, QString& b);

}  // namespace records
