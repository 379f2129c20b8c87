#pragma once
// The kinds of value a field holds, as the programs see them.

#include <QString>

namespace db {

enum class FieldType {
    Variant,   // no declared type: whatever the cell holds
    Text,
    Integer,
    Double,
    Boolean,   // stored as -1 (yes) and 0 (no)
    DateTime,  // stored as ISO text "YYYY-MM-DD HH:MM:SS", read as QDateTime
    Binary,
};

// The field type of a declared column type: names with DATE or TIME are dates, BOOL,
// BIT and YESNO yes/no values; otherwise SQLite's affinity rules (INT, CHAR/CLOB/TEXT,
// BLOB, REAL/FLOA/DOUB and the other numeric names).
FieldType fieldTypeOfDeclared(const QString& declaredType);

}  // namespace db
