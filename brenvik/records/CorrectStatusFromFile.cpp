/*
 * Compares the status read from a CAD file with the one in the row of its path and, when they
 * differ, writes the file's status to the row. The path's ending picks both the table and the
 * document type handed to the change-time writer. The row is stored first, then the user is told,
 * then the change time is written, so a failed update shows no correction message.
 */
#include "brenvik/records/CorrectStatusFromFile.h"

#include "brenvik/records/DocumentRows.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/records/DocumentTables.h"
#include "common/records/DocumentTypes.h"
#include "common/startup/Failure.h"
#include "common/startup/WarningTitles.h"
#include "platform/ui/Ui.h"

#include <QStringList>

namespace records {

namespace {

// The status text of the message for the status the row held.
QString storedStatusText(int status)
{
    // A number outside 0 to 4 gives an empty text, which leaves a blank line in the message.
    switch (status) {
    case 0:
        return QStringLiteral("0 = Verfügbar");
    case 1:
        return QStringLiteral("1 = In Arbeit");
    case 2:
        return QStringLiteral("2 = Wird geprüft");
    case 3:
        return QStringLiteral("3 = Freigegeben");
    case 4:
        return QStringLiteral("4 = Festgeschrieben");
    default:
        return QString();
    }
}

// The status text of the message for the status the file holds.
QString fileStatusText(int status)
{
    // Only 3 and 4 are named here: a file status of 0 is stored like any other but shown as a
    // blank line.
    return status == 3 || status == 4 ? storedStatusText(status) : QString();
}

}  // namespace

void CorrectStatusFromFile(BrenvikState& state, int status, const QString& path,
                           const ChangeTimeWriter& writeChangeTime)
{
    try {
        const QString ending = path.right(4);
        // The last four characters must begin with the dot: "Welle.par" gives ".par", while a
        // longer or shorter ending falls to kDocTypeNone.
        const int docType = ending.startsWith(u'.') ? FileFormatFromExtension(ending) : kDocTypeNone;
        db::Recordset row;
        selectRows(row, state.DbConnection, QStringLiteral("Status"), documentTableOf(docType), kPathCondition, {path},
                   db::LockType::Optimistic);
        if (row.eof())
            return;
        // Kept before the row is overwritten, because the message still needs the old status.
        const int stored = int(row["Status"].integer());
        if (stored == status)
            return;
        row["Status"].setValue(status);
        row.update();
        state.ui->focus(state.MainWindow);
        state.ui->inform(QStringLiteral("Korrektur Status in Datenbank bei schreibgeschütztem Dokument"),
                         QStringList{QStringLiteral("Der in der Datenbank eingetragene Status"),
                                     storedStatusText(stored),
                                     QStringLiteral("wird überschrieben durch den im Dokument eingetragenen Status"),
                                     fileStatusText(status)}
                             .join(QStringLiteral("\r\n")),
                         ui::Icon::Warning);
        writeChangeTime(docType);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, state.MainWindow, startup::kModuleErrorTitle,
                               QStringLiteral("Fehler beim Aktualisieren Status!"), caught);
    }
}

}  // namespace records
