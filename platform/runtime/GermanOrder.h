#pragma once
// The order of German text as readers expect it in lists: letter case aside, "Ä" with
// "A", "Ö" with "O", "Ü" with "U", "ß" as "ss" (ICU's German collation). Two texts compare
// equal exactly when equalsNoCase takes them as equal; texts the collation takes as alike
// that are not equal ("Strasse", "Straße") follow each other in the order of their
// characters. A consistent total order, fit for an index.

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

#include <cstdint>

namespace runtime {

// Compares two texts in the German order: <0, 0, >0.
int compareGerman(QStringView a, QStringView b);
// As compareGerman, of two UTF-8 texts (malformed bytes read as QString::fromUtf8 reads them).
int compareGermanUtf8(QByteArrayView a, QByteArrayView b);
// A key whose byte order (QByteArray::compare) is the German order of the texts: equal
// keys for texts that compare equal. For sorting many texts: one key per text.
QByteArray germanSortKey(QStringView text);
// A mark of the German order as this program orders: another mark, another order (an
// index built in the other order must be built anew). Never 0.
int32_t germanOrderMark();

}  // namespace runtime
