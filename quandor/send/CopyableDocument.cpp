#include "quandor/send/CopyableDocument.h"

#include "common/records/DocumentTables.h"
#include "common/records/RegisteredFiles.h"
#include "platform/db/Connection.h"
#include "platform/db/ReadSnapshot.h"

namespace send {

namespace copyable_document {

    // Whether an assembly registered beside the configuration file cfg names it: the same
    // bytes but for the ending, which the assembly has in any letter case.
    bool besideRegisteredAssembly(const db::Connection& connection, const QString& cfg)
    {
        if (cfg.right(4).compare(QStringLiteral(".cfg"), Qt::CaseInsensitive) != 0)
            return false;
        const QString stem = cfg.chopped(3);
        // The column's case-blind collation finds the rows; the bytes decide among them.
        static const QString query =
            QStringLiteral("SELECT filename FROM ") + records::kAssembTabelle + QStringLiteral(" WHERE filename = ?");
        for (const QVariantList& row : connection.allRows(query, {QString(stem + QStringLiteral("asm"))})) {
            const QString assembly = row.value(0).toString();
            if (assembly.chopped(3) == stem && assembly.right(3).compare(QStringLiteral("asm"), Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    }

}  // namespace copyable_document

bool IsCopyableDocument(const db::Connection& connection, const QString& fullPath)
{
    return records::DatabaseRegistersFile(connection, fullPath)
           || copyable_document::besideRegisteredAssembly(connection, fullPath);
}

QSet<QString> CopyableDocuments(const db::Connection& connection, const QStringList& fullPaths)
{
    const db::ReadSnapshot snapshot(connection);
    QSet<QString> copyable;
    for (const QString& path : fullPaths)
        if (!copyable.contains(path) && IsCopyableDocument(connection, path))
            copyable.insert(path);
    return copyable;
}

}  // namespace send
