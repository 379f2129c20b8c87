/*
 * Builds the question shown after a failed database-change check and returns the user's answer;
 * stopping the watch is left to the caller.
 */
#include "common/mainwindow/DbChangeWatch.h"

#include "platform/ui/Ui.h"

#include <QStringList>

namespace mainwindow {

bool askStopDbChangeWatch(ui::Ui& ui, QWidget* window, const QString& title, const QString& plural)
{
    // The plural goes into the third line, as in "verursachte einen Fehler bei Bauteile!". The
    // empty last entry makes the joined text end with a line break.
    const QString text = QStringList{
        QStringLiteral("Die im Intervall vorgenommene Überprüfung von:"),
        QStringLiteral("- Änderung Datenbank"),
        QStringLiteral("verursachte einen Fehler bei ") + plural + QStringLiteral("!"),
        QString(),
        QStringLiteral("Mögliche Ursache:"),
        QStringLiteral("Falscher oder fehlender Eintrag in der Ini."),
        QString(),
        QStringLiteral("Soll die Überprüfung eingestellt werden?"),
        QString(),
        QStringLiteral("(Die Überprüfung wird nach Neustart des Programms wieder aufgenommen.)"),
        QString(),
    }.join(QStringLiteral("\r\n"));
    ui.focus(window);
    return ui.askYesNo(title, text);
}

}  // namespace mainwindow
