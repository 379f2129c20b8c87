#include "brenvik/records/CheckDokuBezRevBez.h"

#include "brenvik/records/ConflictLines.h"
#include "brenvik/records/DocumentRows.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/records/PathParts.h"
#include "common/records/UncToDrive.h"
#include "common/startup/Failure.h"
#include "common/startup/WarningTitles.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"

#include <QStringList>

namespace records {

namespace {

QString conflictText(const QStringList& middle, const QString& path, const QString& storedPath)
{
    QStringList lines{QStringLiteral("Es gibt einen Konflikt zwischen den Eigenschaften des Solid Edge-Dokuments"),
                      QStringLiteral("und dem Eintrag in der Datenbank!"), QString()};
    lines << middle << QString() << QStringLiteral("Empfehlung:");
    if (!runtime::equalsNoCase(FileNameOfPath(path), FileNameOfPath(storedPath)))
        lines << QStringLiteral("Verwenden Sie den Dateiname (ohne Dateiendung) als Dokumentname, sofern dieser")
              << QStringLiteral("Dateiname nicht bereits als Dokumentname verwendet wurde. Ist der Dateiname als")
              << QStringLiteral("Dokumentname bereits vorhanden, sollte über das Hinzufügen von weiteren Zeichen")
              << QStringLiteral("(z.B. #01) ein eindeutiger Dokumentname erstellt werden.") << QString()
              << QStringLiteral("Hinweis:") << QStringLiteral("- Der Dokumentname muss zusammen mit der Revision eindeutig sein.")
              << QStringLiteral("- Bei Verwendung der Funktionen <Revision> oder <Kopie SE> werden")
              << QStringLiteral("   die Fehlerquellen weitestgehend reduziert.");
    else
        lines << QStringLiteral("Löschen Sie vor dem <Schließen> der Solid Edge-Datei den Eintrag in der Datenbank")
              << QStringLiteral("mit Hilfe von 'Tormida'.");
    return lines.join(kLineBreak);
}

QString reservationText(const QStringList& middle)
{
    QStringList lines{QStringLiteral("Für dieses Dokument erfolgte eine Reservierung"),
                      QStringLiteral("unter einem anderen Pfadnamen in der Datenbank!"), QString()};
    lines << middle << QString() << QStringLiteral("Soll der Eintrag in der Datenbank geändert werden?");
    return lines.join(kLineBreak);
}

}  // namespace

std::optional<bool> CheckDokuBezRevBez(BrenvikState& state, const QString& table, const QString& dokuBez,
                                       const QString& revBez, const QString& path)
{
    try {
        db::Recordset rows;
        selectRows(rows, state.DbConnection, QStringLiteral("*"), table, kKeyCondition, {dokuBez, revBez},
                   db::LockType::Optimistic);
        if (rows.eof())
            return false;
        if (path.isEmpty())
            return true;
        const QString localPath = UncToDrive(path, *state.ui, state.MainWindow, state.mounts());
        const QString storedPath = rows["filename"].text();
        const QString editor = rows["Bearbeiter"].text();
        if (storedPath == localPath)
            return true;
        const QStringList middle =
            documentAndEntryLines(dokuBez, revBez, FileNameOfPath(localPath), localPath, storedPath);
        state.ui->focus(state.MainWindow);
        if (!editor.isEmpty()) {
            state.ui->inform(QStringLiteral("Konflikt zwischen Solid Edge und der Datenbank"),
                             conflictText(middle, localPath, storedPath), ui::Icon::Warning);
            return false;
        }
        if (!state.ui->askYesNo(QStringLiteral("Reservierung unter anderem Pfadnamen?"), reservationText(middle)))
            return false;
        rows["filename"].setValue(localPath);
        rows.update();
        return true;
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, state.MainWindow, startup::kModuleErrorTitle,
                               QStringLiteral("Fehler beim Prüfen, ob Doku.-Bez und Rev.-Bez vorhanden!"), caught);
        return std::nullopt;
    }
}

}  // namespace records
