#include "common/records/DocumentTables.h"

namespace records {

const QStringList& documentTables()
{
    static const QStringList tables{kPartTabelle,  kDraftTabelle, kAssembTabelle, kSheetMTabelle,
                                    kWeldTabelle,  kSTbl1Tabelle, kSTbl2Tabelle,  kSTbl3Tabelle};
    return tables;
}

const QStringList& specialTables()
{
    static const QStringList tables{kSTbl1Tabelle, kSTbl2Tabelle, kSTbl3Tabelle};
    return tables;
}

QString typeWordOf(int docType)
{
    switch (docType) {
    case kDocTypePart:
        return QStringLiteral("Part");
    case kDocTypeDraft:
        return QStringLiteral("Draft");
    case kDocTypeAssemb:
        return QStringLiteral("Assemb");
    case kDocTypeSheetM:
        return QStringLiteral("SheetM");
    case kDocTypeWeld:
        return QStringLiteral("Weld");
    default:
        return QString();
    }
}

QString documentTableOf(int docType)
{
    const QString word = typeWordOf(docType);
    return word.isEmpty() ? QString() : word + QStringLiteral("Tabelle");
}

QString knownDocumentTable(const QString& name)
{
    for (const QString& table : documentTables())
        if (table.compare(name, Qt::CaseInsensitive) == 0)
            return table;
    return QString();
}

QString userPropertyTableOf(const QString& documentTable)
{
    const QString table = knownDocumentTable(documentTable);
    return table.isEmpty() ? QString() : table + QStringLiteral("BenutzDef");
}

}  // namespace records
