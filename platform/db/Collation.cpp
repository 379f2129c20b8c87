#include "platform/db/Collation.h"

#include "platform/runtime/Text.h"

#include <QString>

#include <algorithm>

namespace db {

// Sorting and DISTINCT call this for nearly every pair of rows, so the common ASCII prefix
// is compared on the bytes in place; only from the first other character on are the rests
// decoded for the full Unicode comparison, whose order the ASCII steps share.
int compareNoCaseDe(QByteArrayView a, QByteArrayView b)
{
    const auto* x = reinterpret_cast<const unsigned char*>(a.data());
    const auto* y = reinterpret_cast<const unsigned char*>(b.data());
    const qsizetype common = std::min(a.size(), b.size());
    qsizetype i = 0;
    for (; i < common && (x[i] | y[i]) < 0x80; ++i)
        if (x[i] != y[i] && asciiFolded(x[i]) != asciiFolded(y[i]))
            return asciiFolded(x[i]) - asciiFolded(y[i]);
    if (i == common)  // one text is the other's beginning
        return int(a.size() - b.size());
    return runtime::compareNoCase(QString::fromUtf8(a.sliced(i)), QString::fromUtf8(b.sliced(i)));
}

}  // namespace db
