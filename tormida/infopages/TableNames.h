#pragma once
// The table names the pages put into their statements, checked against the program's own
// lists, so that no other text becomes part of a statement.

#include <QString>

namespace infopages {

// The document table named (letter case ignored), spelt as in the list; throws for any other name.
QString checkedDocumentTable(const QString& table);
// The user-defined-property table named ("PartTabelleBenutzDef" …); throws for any other name.
QString checkedPropertyTable(const QString& table);

}  // namespace infopages
