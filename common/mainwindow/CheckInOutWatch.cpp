/*
 * Compares two watch lists owned by the caller with the rows of the CheckInOut table and tells the
 * user about watched documents that no matching row holds any more. A pass reads the rows of kind
 * 1 and walks inWork, then reads the rows of kind 2 and walks inReview. The path field of a slot
 * carries the state: empty means free, and clearing it after the notice keeps the next pass from
 * reporting the same end again. A failed query leaves the pass as an exception, after which the
 * caller can put the question whether to stop.
 */
#include "common/mainwindow/CheckInOutWatch.h"

#include "platform/db/Recordset.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/Ui.h"

#include <QList>
#include <QStringList>

#include <algorithm>

namespace mainwindow {

namespace {

// Positions of the strings within a slot. Whoever fills a slot must keep this order, since the
// array itself carries no field names.
enum Column { DokuBez, RevBez, Dateiname, Anwender, Rechner, FullPath, Kommentar };

struct Holder {
    QString path;
    QString user;
    QString computer;
};

// Copies the rows into memory, so the recordset is closed before slots are compared and message
// boxes wait for the user. Without rows of this kind the list is empty, and every occupied slot
// then counts as ended.
QList<Holder> holdersOfKind(const db::Connection& connection, int kind)
{
    QList<Holder> holders;
    db::Recordset rows(connection,
                       QStringLiteral("SELECT filenameNutzer, AnwenderNutzer, RechnerNutzer FROM CheckInOut "
                                      "WHERE ADNutzer = ?"),
                       {kind}, db::LockType::ReadOnly);
    for (; !rows.eof(); rows.moveNext())
        holders.append({rows["filenameNutzer"].textOrEmpty(), rows["AnwenderNutzer"].textOrEmpty(),
                        rows["RechnerNutzer"].textOrEmpty()});
    return holders;
}

void notify(ui::Ui& ui, QWidget* window, const std::array<QString, 7>& slot, const std::array<QString, 3>& labels,
            const QString& title, const QString& endText)
{
    // The line after "Ende" shows the clock at the time of the notice, not when the row was
    // removed, which the table no longer tells.
    const QStringList lines{
        labels[0] + slot[DokuBez],
        labels[1] + slot[RevBez],
        labels[2] + slot[Dateiname],
        slot[FullPath],
        QString(),
        endText,
        QString(),
        QStringLiteral("Anwender:  ") + slot[Anwender],
        QStringLiteral("Rechner:    ") + slot[Rechner],
        QStringLiteral("Ende    :      ") + runtime::generalDateText(runtime::Clock::now()),
    };
    ui.focus(window);
    ui.message(ui::Box{title, lines.join(QStringLiteral("\r\n")), ui::Icon::None, ui::Buttons::Ok, 0});
}

}  // namespace

CheckInOutTexts creatorCheckInOutTexts()
{
    const std::array<QString, 3> labels{QStringLiteral("Doku-Bez:   "), QStringLiteral("Rev-Bez:    "),
                                        QStringLiteral("Dateiname: ")};
    return {labels, labels, QStringLiteral("Prüfung im Intervall einstellen?"), false};
}

CheckInOutTexts finderCheckInOutTexts()
{
    const std::array<QString, 3> labels{QStringLiteral("Dokumentname:   "), QStringLiteral("Revision:              "),
                                        QStringLiteral("Dateiname:           ")};
    return {labels, labels, QStringLiteral("Prüfung im Intervall"), false};
}

void checkWatchLists(ui::Ui& ui, QWidget* window, const db::Connection& connection, WatchList& inWork,
                     WatchList& inReview, const CheckInOutTexts& texts)
{
    const QList<Holder> working = holdersOfKind(connection, 1);
    for (auto& slot : inWork) {
        if (slot[FullPath].isEmpty())
            continue;
        // The path alone decides here: a document stays in work as long as some row of kind 1
        // names it, whoever holds it.
        const bool held = std::any_of(working.begin(), working.end(), [&](const Holder& holder) {
            return holder.path == slot[FullPath];
        });
        if (!held) {
            notify(ui, window, slot, texts.inWorkLabels, QStringLiteral("Ende Bearbeitung"),
                   QStringLiteral("Die Bearbeitung des Dokuments wurde beendet!"));
            slot[FullPath].clear();
        }
    }
    // Queried after the notices of the first list. If this query throws, the in-work slots freed
    // above stay freed and the review slots are untouched.
    const QList<Holder> reviewing = holdersOfKind(connection, 2);
    for (auto& slot : inReview) {
        if (slot[FullPath].isEmpty())
            continue;
        // Path, user and computer must all match one row. A slot for meier on PC7 is ended when
        // the remaining row for that path says PC8.
        const bool held = std::any_of(reviewing.begin(), reviewing.end(), [&](const Holder& holder) {
            return holder.path == slot[FullPath] && holder.user == slot[Anwender] &&
                   holder.computer == slot[Rechner];
        });
        if (!held) {
            notify(ui, window, slot, texts.reviewLabels, QStringLiteral("Ende Durchsicht"),
                   QStringLiteral("Die Durchsicht des Dokuments wurde beendet!"));
            slot[FullPath].clear();
            slot[Kommentar].clear();
        }
    }
}

bool askStopCheckInOutWatch(ui::Ui& ui, QWidget* window, const CheckInOutTexts& texts)
{
    QString text = QStringList{
        QStringLiteral("Die im Intervall vorgenommene Überprüfung von:"),
        QStringLiteral("- Beendigung 'In Arbeit'"),
        QStringLiteral("- Beendigung 'In Durchsicht'"),
        QStringLiteral("verursachte einen Fehler!"),
        QString(),
        QStringLiteral("Soll die Überprüfung eingestellt werden?"),
        QString(),
        QStringLiteral("(Die Überprüfung wird nach Neustart des Programms wieder aufgenommen"),
        QStringLiteral("sofern der in der Ini-Tabelle eingtragenen Wert für CheckInOut = 1 ist.)"),
    }.join(QStringLiteral("\r\n"));
    // Both text sets built above pass false, so their question ends with the closing bracket.
    if (texts.questionEndsWithLineBreak)
        text += QStringLiteral("\r\n");
    ui.focus(window);
    return ui.askYesNo(texts.questionTitle, text);
}

}  // namespace mainwindow
