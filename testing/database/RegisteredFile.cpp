#include "testing/database/RegisteredFile.h"

#include "platform/db/Connection.h"

#include <QFileInfo>
#include <QHash>

void registerFile(const db::Connection& connection, const QString& path, const QString& owner)
{
    static const QHash<QString, QString> tables{{QStringLiteral("par"), QStringLiteral("PartTabelle")},
                                                {QStringLiteral("psm"), QStringLiteral("SheetMTabelle")},
                                                {QStringLiteral("asm"), QStringLiteral("AssembTabelle")},
                                                {QStringLiteral("dft"), QStringLiteral("DraftTabelle")},
                                                {QStringLiteral("pwd"), QStringLiteral("WeldTabelle")}};
    const QFileInfo file(path);
    const QString table = tables.value(file.suffix().toLower());
    if (table.isEmpty()) {
        connection.execute(QStringLiteral("INSERT INTO VerbindungPartZusDoku (Dokufilename, ZusDokufilename, "
                                          "ZusDokuDateiname) VALUES (?, ?, ?)"),
                           {owner, QString(path + QStringLiteral("/J")), file.fileName()});
        return;
    }
    connection.execute(QStringLiteral("INSERT INTO %1 (DokuBez, RevBez, Dateiname, filename) VALUES (?, 'A', ?, ?)").arg(table),
                       {file.completeBaseName(), file.fileName(), path});
}
