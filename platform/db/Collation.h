#pragma once
// Internal to platform/db: the database's text order, the collation kTextCollation: German
// text in the order German readers expect, equal without regard to letter case
// (runtime/GermanOrder.h), on the stored UTF-8 bytes; the usual Like test of a beginning
// ("P1*") decided on those bytes.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

struct sqlite3;

namespace db {

// The collation that the schema gives every text column. Earlier versions knew the order
// only as NOCASE_DE, in an order of their own: under this name their statements on text
// columns fail instead of writing into indexes out of their order.
inline constexpr char kTextCollation[] = "GERMAN_NOCASE";

// Registers kTextCollation on a connection of SQLite's; SQLite's result code.
int registerTextCollation(sqlite3* handle);

// An ASCII letter in lower case; every other byte as it is.
inline unsigned char asciiFolded(unsigned char c)
{
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

// Compares two UTF-8 texts as the collation kTextCollation does: <0, 0, >0.
int compareNoCaseDe(QByteArrayView a, QByteArrayView b);

// The lower-case ASCII beginning of a Like pattern that is only that beginning followed by
// run wildcards ("P1*", "C:\\Teile\\a%"); empty for any other pattern.
QByteArray prefixOfPattern(const QString& pattern);
// Whether a UTF-8 text begins with such a beginning, letter case aside; nullopt when the
// text's beginning is not ASCII (the whole Like test decides then).
std::optional<bool> matchesPrefix(const QByteArray& prefix, QByteArrayView text);

}  // namespace db
