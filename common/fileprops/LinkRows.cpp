/*
 * Sorts linked files by extension and brings a document's rows in a link table in step with the
 * links collected for it. An empty path marks an entry as left out or already dealt with: entries
 * are cleared rather than erased, and later steps pass over them. The list handed to
 * rewriteLinkRows is therefore partly used up afterwards.
 */
#include "common/fileprops/LinkRows.h"

#include "common/records/PathParts.h"

namespace fileprops {

QString extensionOf(const QString& name)
{
    // A suffix must be cut beforehand: "a.asm!Master" gives "ster", which matches no kind.
    return name.right(4).toLower();
}

bool isModelFile(const QString& name)
{
    const QString extension = extensionOf(name);
    return extension == QLatin1String(".par") || extension == QLatin1String(".asm")
           || extension == QLatin1String(".pwd") || extension == QLatin1String(".psm");
}

QString componentKind(const QString& name)
{
    const QString extension = extensionOf(name);
    if (extension == QLatin1String(".asm"))
        return kKindAssembly;
    return isModelFile(name) ? kKindPart : QString();
}

void removeDuplicateLinks(LinkList& entries)
{
    for (std::size_t i = 0; i < entries.size(); ++i) {
        for (std::size_t j = i + 1; j < entries.size(); ++j) {
            if (!entries[j].path.isEmpty() && entries[j].path == entries[i].path)
                entries[j].path.clear();
        }
    }
}

void rewriteLinkRows(const db::Connection& connection, const LinkTable& table, const LinkOwner& owner,
                     LinkList& entries, const QString& kind)
{
    const QString quoted = db::Connection::quoteIdentifier(table.table);
    // All rows are read before the first delete, and the rowid order lets the lowest of several
    // equal rows claim the entry.
    const QList<QVariantList> stored = connection.allRows(
        QStringLiteral("SELECT rowid, %1 FROM %2 WHERE %3 = ? AND %4 = ? ORDER BY rowid")
            .arg(table.linkedPath, quoted, table.dokuBez, table.revBez),
        {owner.DokuBez, owner.RevBez});
    for (const QVariantList& row : stored) {
        const QString path = row.at(1).toString();
        bool linked = false;
        for (LinkEntry& entry : entries) {
            if (!entry.path.isEmpty() && entry.path == path) {
                // One entry keeps one row, so a second stored row with the same path finds no
                // entry and is deleted.
                entry.path.clear();
                linked = true;
                break;
            }
        }
        if (!linked)
            connection.execute(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoted), {row.at(0)});
    }
    QStringList columns{table.dokuBez, table.revBez, table.linkedPath, table.dateiname, table.filename};
    if (!table.linkedName.isEmpty())
        columns.append(table.linkedName);
    // The placeholders follow the column list, so the values below must be in the same order, with
    // the linked name last.
    const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(quoted, columns.join(QStringLiteral(", ")),
                                    QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    for (const LinkEntry& entry : entries) {
        // Entries of another kind keep their path, as "Assemb" entries do in a "Part" pass.
        if (entry.path.isEmpty() || entry.kind != kind)
            continue;
        QVariantList values{owner.DokuBez, owner.RevBez, entry.path, owner.Dateiname, owner.filename};
        if (!table.linkedName.isEmpty())
            values.append(records::FileNameOfPath(entry.path));
        connection.execute(insert, values);
    }
}

}  // namespace fileprops
