#include "common/fileprops/LinkRows.h"

#include "common/records/PathParts.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Text.h"

namespace fileprops {

QString extensionOf(const QString& name)
{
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

void removeDuplicateLinks(LinkList& entries, Qt::CaseSensitivity sensitivity)
{
    for (std::size_t i = 0; i < entries.size(); ++i) {
        for (std::size_t j = i + 1; j < entries.size(); ++j) {
            if (!entries[j].path.isEmpty() && entries[j].path.compare(entries[i].path, sensitivity) == 0)
                entries[j].path.clear();
        }
    }
}

void rewriteLinkRows(const db::Connection& connection, const LinkTable& table, const LinkOwner& owner,
                     LinkList& entries, const QString& kind)
{
    db::Recordset rows(connection,
                       QStringLiteral("SELECT * FROM ") + table.table + QStringLiteral(" WHERE ") + table.dokuBez
                           + QStringLiteral(" = ? AND ") + table.revBez + QStringLiteral(" = ?"),
                       {owner.DokuBez, owner.RevBez});
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        const QString stored = rows[table.linkedPath].textOrEmpty();
        bool linked = false;
        for (LinkEntry& entry : entries) {
            if (!entry.path.isEmpty() && runtime::equalsNoCase(entry.path, stored)) {
                entry.path.clear();
                linked = true;
                break;
            }
        }
        if (!linked)
            rows.deleteRow();
    }
    for (const LinkEntry& entry : entries) {
        if (entry.path.isEmpty() || entry.kind != kind)
            continue;
        rows.addNew();
        rows[table.dokuBez].setValue(owner.DokuBez);
        rows[table.revBez].setValue(owner.RevBez);
        rows[table.linkedPath].setValue(entry.path);
        rows[table.dateiname].setValue(owner.Dateiname);
        rows[table.filename].setValue(owner.filename);
        if (!table.linkedName.isEmpty())
            rows[table.linkedName].setValue(records::FileNameOfPath(entry.path));
        rows.update();
    }
}

}  // namespace fileprops
