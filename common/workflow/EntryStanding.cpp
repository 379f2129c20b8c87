/*
 * Gathers who has a file in work and tells the user how a document differs from the standing a
 * deletion judged. The holder list from InWorkHolders has the form that EntryStanding keeps in
 * inWork, so a list read earlier and one read later can be compared directly. The message prints
 * the judged and the present value side by side and leaves out a fact that is equal in both.
 */
#include "common/workflow/EntryStanding.h"

#include "common/workflow/Context.h"
#include "common/workflow/UseRows.h"
#include "platform/ui/Ui.h"

namespace workflow {

namespace entrystanding {

QString shown(const QString& value)
{
    return value.isEmpty() ? QStringLiteral("niemand") : value;
}

// An owner "mueller" who is gone now gives "Besitzer:      mueller, jetzt niemand" and a line
// break.
QString factLine(const QString& label, const QString& judged, const QString& now)
{
    return label + shown(judged) + QStringLiteral(", jetzt ") + shown(now) + QStringLiteral("\r\n");
}

}  // namespace entrystanding

QStringList InWorkHolders(const db::Connection& connection, int16_t checkInOutOn, const QString& path)
{
    QStringList holders;
    if (checkInOutOn != 1)
        return holders;
    for (const UseRow& row : useRows(connection, kind::InWork, path))
        holders.append(row.user + QStringLiteral(" (") + row.computer + u')');
    // The lists are compared element by element, so the same holders returned in another order
    // must not count as a change.
    holders.sort();
    return holders;
}

void TellStandingChanged(ui::Ui& ui, QWidget* window, const QString& documentLines, const EntryStanding& judged,
                         const EntryStanding& now)
{
    using entrystanding::factLine;
    QString facts;
    // Two absent statuses are equal, so a deletion that judges no status prints no status line.
    if (judged.status != now.status)
        facts += factLine(QStringLiteral("Status:        "), judged.status ? QString::number(*judged.status) : QString(),
                          now.status ? QString::number(*now.status) : QString());
    if (judged.owner != now.owner)
        facts += factLine(QStringLiteral("Besitzer:      "), judged.owner, now.owner);
    if (judged.inWork != now.inWork)
        facts += factLine(QStringLiteral("In Arbeit:     "), judged.inWork.join(QStringLiteral(", ")),
                          now.inWork.join(QStringLiteral(", ")));
    ui.focus(window);
    ui.inform(QStringLiteral("Dokument geändert"),
              QStringLiteral("Das Dokument wurde inzwischen geändert:\r\n\r\n") + documentLines
                  + QStringLiteral("\r\n\r\n") + facts
                  + QStringLiteral("\r\nDas Löschen wird für den jetzigen Stand neu geprüft."),
              ui::Icon::Warning);
}

}  // namespace workflow
