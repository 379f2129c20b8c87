/*
 * Words and shows the German warnings for order folders that could not be read. A single failed
 * folder is told at once, its warning followed by an error box where the routine's entry has one.
 * A walk instead gathers its failures through the callback from noter() and tells them together
 * afterwards, so the UnreadFolders object must outlive the walk and the report. Both ways take
 * title and text from the same switch over routine and program, but the walk's warning drops the
 * box and appends the folder list.
 */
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
        // An empty errorBox means no box at all, unlike ErrorAdvice::None above, which still
        // brings one up.
        return {QStringLiteral("Lesen der Auftragsdateien aus Verzeichnissen"),
                QStringLiteral("Fehler beim Lesen der Auftrags-Dateien aus Verzeichnis ") + folderLine, std::nullopt};
    case OrderFileRoutine::Collect:
        return {QStringLiteral("Lesen der Auftragsdateien aus Verzeichnissen"),
                (program == Program::Quandor ? QStringLiteral("Fehler beim Lesen der Auftrags-Dateien aus Verzeichnis ")
                                             : QStringLiteral("Fehler beim Lesen aller Auftrags-Dateien aus Verzeichnis"))
                    + folderLine,
                startup::ErrorAdvice::EndProgram};
    // Find leaves the switch for the return below it, which also covers a value outside the enum.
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
    // The box names folder with its error, while the warning before it names shownFolder; the two
    // may differ.
    if (warning.errorBox)
        startup::ShowErrorBox(ui, os::folderFailure(folder, error, ui.programName()), *warning.errorBox);
}

os::FolderFailure UnreadFolders::noter()
{
    // The callback holds a pointer to this object, so a copy of the object gathers nothing from
    // it.
    return [this](const QString& folder, int error) { folders_.append({folder, error}); };
}

QString unreadFoldersText(const QString& programName, const UnreadFolders& unread)
{
    const QList<std::pair<QString, int>>& folders = unread.folders();
    // For 7 folders the text gives the count 7, five failure lines and "... und 2 weitere"; for
    // exactly 5 that last line is left out.
    QString text = QStringLiteral("\r\n\r\nNicht lesbare Verzeichnisse: ") + QString::number(folders.size());
    for (qsizetype i = 0; i < folders.size() && i < kUnreadFoldersNamed; ++i)
        text += QStringLiteral("\r\n") + os::folderFailure(folders[i].first, folders[i].second, programName).description();
    if (folders.size() > kUnreadFoldersNamed)
        text += QStringLiteral("\r\n... und ") + QString::number(folders.size() - kUnreadFoldersNamed)
                + QStringLiteral(" weitere");
    return text;
}

std::optional<OrderFolderWarning> unreadFoldersWarning(const QString& programName, Program program,
                                                       OrderFileRoutine routine, const QString& shownFolder,
                                                       const UnreadFolders& unread)
{
    if (unread.empty())
        return std::nullopt;
    OrderFolderWarning warning = orderFolderWarning(program, routine, shownFolder);
    // Collect and Find bring EndProgram advice with their wording; clearing it keeps that advice
    // out of a walk's warning.
    warning.errorBox.reset();
    warning.text += unreadFoldersText(programName, unread);
    return warning;
}

void ReportUnreadFolders(ui::Ui& ui, QWidget* focusWindow, Program program, OrderFileRoutine routine,
                         const QString& shownFolder, const UnreadFolders& unread)
{
    const std::optional<OrderFolderWarning> warning =
        unreadFoldersWarning(ui.programName(), program, routine, shownFolder, unread);
    // Returning before the focus call leaves the focus alone when the walk read everything.
    if (!warning)
        return;
    ui.focus(focusWindow);
    ui.inform(warning->title, warning->text, ui::Icon::Warning);
}

}  // namespace orders
