#pragma once
// Internal to platform/db: the database's text order NOCASE_DE, German text without
// regard to letter case, on the stored UTF-8 bytes.

#include <QByteArrayView>

namespace db {

// An ASCII letter in lower case; every other byte as it is.
inline unsigned char asciiFolded(unsigned char c)
{
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

// Compares two UTF-8 texts as the collation NOCASE_DE does: <0, 0, >0.
int compareNoCaseDe(QByteArrayView a, QByteArrayView b);

}  // namespace db
