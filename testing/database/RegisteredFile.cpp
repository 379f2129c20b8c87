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
    // Entered once; a document name in use takes a number after it.
    if (connection.firstRow(QStringLiteral("SELECT 1 FROM %1 WHERE filename = ? COLLATE BINARY").arg(table), {path}))
        return;
    QString name = file.completeBaseName();
    for (int n = 2; connection.firstRow(QStringLiteral("SELECT 1 FROM %1 WHERE DokuBez = ? AND RevBez = 'A'").arg(table), {name});
         ++n)
        name = file.completeBaseName() + QStringLiteral("-%1").arg(n);
    connection.execute(QStringLiteral("INSERT INTO %1 (DokuBez, RevBez, Dateiname, filename) VALUES (?, 'A', ?, ?)").arg(table),
                       {name, file.fileName(), path});
}

void registerFiles(const db::Connection& connection, const QStringList& paths)
{
    for (const QString& path : paths)
        registerFile(connection, path);
}
