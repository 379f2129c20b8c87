/*
 * Builds the SQL that looks up which documents contain a given file. The kind of container, and
 * for assemblies the file's document type, picks a link table, the column holding the contained
 * path and the four key columns; the shared tail then assembles both statements from these.
 * Nothing is executed here: the caller binds the path and runs the text.
 */
#include "common/records/ContainingDocuments.h"

#include "common/records/DocumentTables.h"
#include "platform/db/Connection.h"
#include "platform/db/SamePath.h"

namespace records {

ContainingQuery containingQuery(ContainerKind kind, int docType)
{
    ContainingQuery query;
    switch (kind) {
    case ContainerKind::Assembly: {
        // Parts, sheet metal and weldments sit in the part links, anything else in the subassembly
        // links; type 4 gives kZusBauPart with column Part, type 3 kZusBauSubAss with column
        // Subassembly.
        const bool partLinks = docType == kDocTypePart || docType == kDocTypeSheetM || docType == kDocTypeWeld;
        query.table = partLinks ? kZusBauPart : kZusBauSubAss;
        query.pathColumn = partLinks ? QStringLiteral("Part") : QStringLiteral("Subassembly");
        // The order name, revision, file name, path is the same in each case, since callers read
        // the result by position.
        query.keyColumns = {QStringLiteral("AssembDokuBez"), QStringLiteral("AssembRevBez"),
                             QStringLiteral("AssembDateiname"), QStringLiteral("Assembfilename")};
        break;
    }
    case ContainerKind::Drawing:
        query.table = kVerbindungDraftPart;
        query.pathColumn = QStringLiteral("PfadAssembPart");
        query.keyColumns = {QStringLiteral("DokuBezDraft"), QStringLiteral("RevBezDraft"),
                             QStringLiteral("DateinameDraft"), QStringLiteral("filenameDraft")};
        break;
    case ContainerKind::Weldment:
        query.table = kVerbindungWeldAssemb;
        query.pathColumn = QStringLiteral("PfadAssemb");
        query.keyColumns = {QStringLiteral("DokuBezWeld"), QStringLiteral("RevBezWeld"), QStringLiteral("DateinameWeld"),
                             QStringLiteral("filenameWeld")};
        break;
    }
    // DISTINCT folds several links from one container into a single row.
    query.sql = QStringLiteral("SELECT DISTINCT ") + query.keyColumns.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
                + db::Connection::quoteIdentifier(query.table) + QStringLiteral(" WHERE ")
                + db::samePath(query.pathColumn);
    // The statement ends in its WHERE condition, so more conditions can simply be appended.
    query.completeSql = query.sql;
    for (const QString& column : query.keyColumns)
        query.completeSql += QStringLiteral(" AND ") + column + QStringLiteral(" IS NOT NULL");
    return query;
}

}  // namespace records
