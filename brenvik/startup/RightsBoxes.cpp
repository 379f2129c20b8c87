#include "brenvik/startup/RightsBoxes.h"

#include "common/startup/WelcomeText.h"

#include <QStringList>

namespace startup {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// The six rights, one line per status, all granted.
const QStringList kAllRightsLines{
    QStringLiteral("     0 (Verfügbar)            Ja"),
    QStringLiteral("     1 (In Arbeit)              Ja"),
    QStringLiteral("     2 (Wird geprüft)        Ja"),
    QStringLiteral("     3 (Freigegeben)        Ja"),
    QStringLiteral("     4 (Festgeschrieben)  Ja"),
    QStringLiteral("     5 (Ungültig)               Ja"),
};

}  // namespace

QString newUserWelcomeText(const QString& userName)
{
    const QStringList lines = newUserWelcomeLines(WelcomeFrame::Wide, userName) + kAllRightsLines + QStringList{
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
    return lines.join(kLineBreak);
}

QString incompleteRightsText()
{
    const QStringList lines = welcomeGreeting(WelcomeFrame::Narrow) + QStringList{
        QString(),
        QStringLiteral("Als Anwender von Brenvik werden"),
        QStringLiteral("Ihnen alle Berechtigungen zugeteilt."),
        QString(),
        QStringLiteral("Ihre Berechtigung ist:"),
    } + kAllRightsLines;
    return lines.join(kLineBreak);
}

}  // namespace startup
