#pragma once
// One column of a table as the database's catalogue declares it.

#include "platform/db/FieldType.h"

#include <QString>

namespace db {

struct ColumnInfo {
    QString name;          // as the table spells it
    QString declaredType;  // "VARCHAR(100)", "DATETIME", …
    FieldType type = FieldType::Variant;
};

}  // namespace db
