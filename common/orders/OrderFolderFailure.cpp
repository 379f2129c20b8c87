#include "common/orders/OrderFolderFailure.h"

#include "platform/os/FolderFailure.h"
#include "platform/ui/Ui.h"

namespace orders {

OrderFolderWarning orderFolderWarning(Program program, OrderFileRoutine routine, const QString& shownFolder)
{
    const QString folderLine = QStringLiteral("\r\n") + shownFolder + u'!';
    switch (routine) {
    case OrderFileRoutine::List:
        if (program == Program::Tormida)
            return {QStringLiteral("Lesen der Auftragsdateien des Anwenders aus Verzeichnissen"),
                    QStringLiteral("Fehler beim Lesen der Auftrags-Dateien des Anwenders aus Verzeichnis") + folderLine,
                    startup::ErrorAdvice::None};
        return {QStringLiteral("Lesen der Auftragsdateien aus Verzeichnissen"),
                QStringLiteral("Fehler beim Lesen der Auftrags-Dateien aus Verzeichnis ") + folderLine, std::nullopt};
    case OrderFileRoutine::Collect:
        return {QStringLiteral("Lesen der Auftragsdateien aus Verzeichnissen"),
                (program == Program::Quandor ? QStringLiteral("Fehler beim Lesen der Auftrags-Dateien aus Verzeichnis ")
                                             : QStringLiteral("Fehler beim Lesen aller Auftrags-Dateien aus Verzeichnis"))
                    + folderLine,
                startup::ErrorAdvice::EndProgram};
    case OrderFileRoutine::Find:
        break;
    }
    return {program == Program::Tormida ? QStringLiteral("Lesen der Auftragsdateien aus Archiv")
                                        : QStringLiteral("Lesen der Auftragsdatei aus Archiv"),
            QStringLiteral("Fehler beim Lesen der Auftrags-Datei aus dem Archiv:") + folderLine,
            startup::ErrorAdvice::EndProgram};
}

void ReportOrderFolderFailure(ui::Ui& ui, QWidget* focusWindow, Program program, OrderFileRoutine routine,
                              const QString& shownFolder, const QString& folder, int error)
{
    const OrderFolderWarning warning = orderFolderWarning(program, routine, shownFolder);
    ui.focus(focusWindow);
    ui.inform(warning.title, warning.text, ui::Icon::Warning);
    if (warning.errorBox)
        startup::ShowErrorBox(ui, os::folderFailure(folder, error, ui.programName()), *warning.errorBox);
}

}  // namespace orders
