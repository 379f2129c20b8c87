/*
 * Returns the program's own spelling of a table name, or throws std::invalid_argument, so callers
 * never format their input itself into SQL.
 */
#include "tormida/infopages/TableNames.h"

#include "common/records/DocumentTables.h"

#include <stdexcept>

namespace infopages {

QString checkedDocumentTable(const QString& table)
{
    const QString known = records::knownDocumentTable(table);
    if (known.isEmpty())
        throw std::invalid_argument("Keine Dokumententabelle: " + table.toStdString());
    return known;
}

QString checkedPropertyTable(const QString& table)
{
    // Property table names are derived from the document tables and compared without letter case:
    // "parttabellebenutzdef" returns "PartTabelleBenutzDef".
    for (const QString& documentTable : records::documentTables()) {
        const QString propertyTable = records::userPropertyTableOf(documentTable);
        if (propertyTable.compare(table, Qt::CaseInsensitive) == 0)
            return propertyTable;
    }
    throw std::invalid_argument("Keine Tabelle benutzerdefinierter Eigenschaften: " + table.toStdString());
}

}  // namespace infopages
