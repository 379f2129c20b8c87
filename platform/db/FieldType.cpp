/*
 * Maps a column's declared type to a FieldType by searching it for known words, where the first
 * test that hits decides.
 */
#include "platform/db/FieldType.h"

namespace db {

FieldType fieldTypeOfDeclared(const QString& declaredType)
{
    const QString type = declaredType.toUpper();
    const auto has = [&](const char* word) { return type.contains(QLatin1String(word)); };
    if (type.isEmpty())
        return FieldType::Variant;
    if (has("DATE") || has("TIME"))
        return FieldType::DateTime;
    if (has("BOOL") || has("BIT") || has("YESNO"))
        return FieldType::Boolean;
    // Stands before the floating-point words, so "FLOATING POINT", which contains INT, becomes
    // Integer, as in SQLite.
    if (has("INT"))
        return FieldType::Integer;
    if (has("CHAR") || has("CLOB") || has("TEXT") || has("MEMO"))
        return FieldType::Text;
    if (has("BLOB") || has("BINARY"))
        return FieldType::Binary;
    if (has("REAL") || has("FLOA") || has("DOUB") || has("NUMERIC") || has("DECIMAL") || has("CURRENCY"))
        return FieldType::Double;
    return FieldType::Variant;
}

}  // namespace db
