/*
 * Builds the German message texts of import events as lines joined by CR LF, without a line end
 * after the last one. The functions keep no state and report nothing themselves; the caller passes
 * the text on.
 */
#include "quandor/import/ImportEvents.h"

#include <QStringList>

namespace dbimport {

QStringList failureCauseLines(const QString& damage, const QStringList& causes)
{
    // Known damage replaces the guesses: the causes are dropped and so is their heading.
    if (!damage.isEmpty())
        return {damage};
    return QStringList{QStringLiteral("Mögliche Ursache:")} + causes;
}

QString fileNotOpenedEvent(const QString& damage)
{
    // Without damage this gives four lines: the message, an empty line, "Mögliche Ursache:" and
    // the cause. With damage there are three, the damage being the last.
    return (QStringList{QStringLiteral("Die Datei konnte nicht geöffnet werden."), QString()}
            + failureCauseLines(damage, {QStringLiteral("Datei ist in Solid Edge geöffnet.")}))
        .join(QStringLiteral("\r\n"));
}

QString modelLinksEvent(LinkOwnerKind kind)
{
    // Only a drawing gets the second reason, that it may be a pure 2D drawing without a model.
    if (kind == LinkOwnerKind::Drawing)
        return QStringList{QStringLiteral("Die Links zum Modell konnten nicht gelesen werden!"), QString(),
                           QStringLiteral("Voraussichtlicher Grund:"), QStringLiteral("- Kein Zugriff auf Teil."),
                           QStringLiteral("- 2D-Zeichnung.")}
            .join(QStringLiteral("\r\n"));
    return QStringList{QStringLiteral("Der Links zur Baugruppe konnten nicht gelesen werden!"), QString(),
                       QStringLiteral("Voraussichtlicher Grund:"), QStringLiteral("- Kein Zugriff auf Teil.")}
        .join(QStringLiteral("\r\n"));
}

QString assemblyLinksEvent()
{
    return QStringList{QStringLiteral("Der Zusammenbau 1.Ebene konnte nicht gelesen werden!"), QString(),
                       QStringLiteral("Voraussichtlicher Grund:"), QStringLiteral("- Kein Zugriff auf Baugruppe."),
                       QStringLiteral("- Kein Revision-Manager geladen.")}
        .join(QStringLiteral("\r\n"));
}

QString pathTooLongEvent()
{
    // CheckImportFieldLengths composes the same four lines itself for event 18, so a new wording
    // here does not change its message.
    return QStringList{QStringLiteral("Der Pfad- und Dateiname ist länger als"),
                       QStringLiteral("die zulässige Feldgröße von 255 Zeichen."), QString(),
                       QStringLiteral("Kein Eintrag in Datenbank !")}
        .join(QStringLiteral("\r\n"));
}

}  // namespace dbimport
