/*
 * Builds the German text of a new user's welcome box as a list of lines and joins them at the end.
 * The status lines come from a function of their own, so a change there also changes the joined
 * text.
 */
#include "common/settings/WelcomeBoxes.h"

#include "common/startup/WelcomeText.h"

namespace settings {

QStringList allRightsLines()
{
    return {
        QStringLiteral("     0 (Verfügbar)            Ja"),
        QStringLiteral("     1 (In Arbeit)              Ja"),
        QStringLiteral("     2 (Wird geprüft)        Ja"),
        QStringLiteral("     3 (Freigegeben)        Ja"),
        QStringLiteral("     4 (Festgeschrieben)  Ja"),
        QStringLiteral("     5 (Ungültig)               Ja"),
    };
}

QString newUserWelcomeText(const QString& userName)
{
    // An empty QString in the list becomes a blank line, because the join puts a line end on both
    // sides of it.
    const QStringList lines =
        startup::newUserWelcomeLines(startup::WelcomeFrame::Wide, userName) + allRightsLines() + QStringList{
            QString(),
            QStringLiteral("Ihre Berechtigung zum Löschen in 'Tormida' ist:"),
            QStringLiteral("     0 (Verfügbar)            Eigene Doku. aus DB u. Verzeichnis"),
            QStringLiteral("     1 (In Arbeit)              Eigene Dokumente aus Datenbank"),
            QStringLiteral("     2 (Wird geprüft)        Nein"),
            QStringLiteral("     3 (Freigegeben)        Nein"),
            QStringLiteral("     4 (Festgeschrieben)  Nein"),
            QStringLiteral("     5 (Ungültig)               Nein"),
            QString(),
            QStringLiteral("Alle in 'Brenvik' geöffneten Dokumente können aus"),
            QStringLiteral("Datenbank und Verzeichnis gelöscht werden."),
        };
    // The join sets CR LF only between lines, so the text ends without a line end.
    return lines.join(QStringLiteral("\r\n"));
}

}  // namespace settings
