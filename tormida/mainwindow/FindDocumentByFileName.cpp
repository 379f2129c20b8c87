#include "tormida/mainwindow/FindDocumentByFileName.h"

#include "common/records/DocumentTables.h"
#include "common/startup/Failure.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/db/SamePath.h"

#include <QVariant>

#include <exception>

namespace mainwindow {

bool FindDocumentByFileName(const db::Connection& connection, ui::Ui& ui, QWidget* mainWindow, const QString& table,
                            const QString& filename, QVariant& DokuBez, QVariant& RevBez)
{
    try {
        const QString known = records::knownDocumentTable(table);
        if (known.isEmpty())
            throw db::Error(db::Error::Kind::NoSuchTable, QStringLiteral("Unbekannte Dokumenttabelle: %1").arg(table));
        db::Recordset rows(connection, QStringLiteral("SELECT DokuBez, RevBez FROM ") + known
                                           + QStringLiteral(" WHERE ") + db::samePath(QStringLiteral("filename")),
                           {filename}, db::LockType::ReadOnly);
        if (rows.bof() && rows.eof())
            return false;
        DokuBez = rows["DokuBez"].value();
        RevBez = rows["RevBez"].value();
        return true;
    } catch (const std::exception& caught) {
        startup::reportFailure(ui, mainWindow, QStringLiteral("Modul: Suchen DokuBez RevBez zum filenamen in Datenbank"),
                               QStringLiteral("Fehler beim Suchen DokuBez RevBez zum filenamen in Datenbank!"), caught);
        return false;
    }
}

}  // namespace mainwindow
