/*
 * Finds out from the use rows who has a file open and turns that into notices; rows of kind 1 are
 * work, rows of kind 2 the finder's viewer. MessageUserWork wraps tellWork, which removes doubled
 * rows, decides whether the row left is the user's own and, for rows of others, asks whether to
 * watch the file; watch then fills a slot of state.WatchListInWork. MessageUserReview shows no
 * notice itself but collects the text in state.DocumentUsersText. Both return false unless
 * state.CheckInOutOn is 1, and both report exceptions instead of passing them on.
 */
#include "brenvik/workflow/InUseNotices.h"

#include "brenvik/startup/BrenvikState.h"
#include "common/startup/Failure.h"
#include "common/workflow/UseRows.h"
#include "platform/ui/Ui.h"

#include <QList>

namespace workflow {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kWatchTitle = QStringLiteral("Benachrichtigen wenn Dokument verfügbar?");
// Goes only into the message text; watch runs over the array itself, so this number has to change
// together with the size of WatchListInWork.
constexpr qsizetype kWatchSlots = 100;

// Compares exactly, upper and lower case included: a row of Mueller is another user's for mueller
// on the same computer.
bool isOwn(const BrenvikState& state, const UseRow& row, const QString& filename)
{
    return row.user == state.UserName && row.computer == state.ComputerName && row.path == filename;
}

void warn(BrenvikState& state, const QString& title, const QString& text)
{
    state.ui->message(ui::Box{title, text, ui::Icon::Warning, ui::Buttons::Ok, 0});
}

// Deletes every row but the first of each exact user, computer and path; the rows left.
QList<UseRow> removeTwins(BrenvikState& state, const QList<UseRow>& rows)
{
    QList<UseRow> twins;
    const QList<UseRow> kept = withoutTwins(rows, twins);
    if (twins.isEmpty())
        return kept;
    state.ui->focus(state.MainWindow);
    // The number counts every row read, the kept one included: two equal rows give "2-fach".
    warn(state, QStringLiteral("Fehler MessageUserWork"),
         QStringLiteral("Fehler bei Nachricht 'In Bearbeitung'!\r\n\r\nDas Dokument ist ") + QString::number(rows.size())
             + QStringLiteral("-fach als geöffnet eingetragen.\r\n\r\nDie Einträge werden gelöscht."));
    deleteUseRows(state.DbConnection, twins);
    return kept;
}

// Yes to the watch question: the first row goes onto the first free watch slot.
void watch(BrenvikState& state, WorkNotice& mode, const UseRow& row)
{
    if (state.WriteDbInterval == 0) {
        warn(state, QStringLiteral("Keine Benachrichtigung möglich"),
             QStringLiteral("Zeitintervall = 0. Es erfolgt keine Benachrichtigung."));
        mode = WorkNotice::NotWatched;
        return;
    }
    // A slot is free while its path, entry 5, is empty; the first free one is taken.
    for (auto& slot : state.WatchListInWork) {
        if (!slot[5].isEmpty())
            continue;
        slot = {row.dokuBez, row.revBez, row.dateiname, row.user, row.computer, row.path, QString()};
        mode = WorkNotice::Watched;
        return;
    }
    // No slot was free: mode keeps the value it came in with.
    warn(state, QStringLiteral("Meldung bei Beendigung"),
         QStringLiteral("Es können nur ") + QString::number(kWatchSlots)
             + QStringLiteral(" Meldungen gespeichert werden!"));
}

bool tellWork(BrenvikState& state, WorkNotice& mode, const QString& filename, bool& judged)
{
    if (state.CheckInOutOn != 1)
        return false;
    QList<UseRow> rows = useRows(state.DbConnection, 1, filename);
    if (rows.isEmpty())
        return false;
    if (rows.size() > 1)
        rows = removeTwins(state, rows);
    // From here on a failure makes MessageUserWork return true; one before this point, in the
    // query or the removal of twins, makes it return false.
    judged = true;
    const UseRow& first = rows.first();
    // Decided after the twins are gone: two equal rows of the user count as one own row, while an
    // own row beside another user's does not.
    const bool own = rows.size() == 1 && isOwn(state, first, filename);
    if (own && mode == WorkNotice::ActingOnFile)
        return false;
    // Leaves before the notice and the question, so mode comes back unchanged.
    if (mode == WorkNotice::QueryOnly)
        return !own;
    const QString head = QStringLiteral("Doku-Bez:   ") + first.dokuBez + kCrLf + QStringLiteral("Rev-Bez:    ")
                         + first.revBez + kCrLf + QStringLiteral("Dateiname: ") + first.dateiname + kCrLf + first.path
                         + kCrLf;
    state.ui->focus(state.MainWindow);
    if (own) {
        warn(state, kWatchTitle, head + kCrLf + QStringLiteral("Ist auf diesem System zur Bearbeitung geöffnet"));
        return true;
    }
    QString text = head + kCrLf + QStringLiteral("Ist auf einem anderen System zur Bearbeitung geöffnet");
    for (const UseRow& row : rows)
        text += kCrLf + kCrLf + holderLines(row);
    if (mode == WorkNotice::Opening)
        text += QStringLiteral("\r\n\r\nDie Datei wird schreibgeschützt geöffnet!");
    text += QStringLiteral("\r\n\r\nBenachrichtigen wenn verfügbar?");
    switch (state.ui->message(ui::Box{kWatchTitle, text, ui::Icon::Question, ui::Buttons::YesNoCancel, 0})) {
    case ui::Answer::Yes:
        watch(state, mode, first);
        break;
    case ui::Answer::No:
        mode = WorkNotice::NotWatched;
        break;
    // Cancel, and whatever else the box may return, counts as cancelled.
    default:
        mode = WorkNotice::Cancelled;
        break;
    }
    return true;
}

}  // namespace

bool MessageUserWork(BrenvikState& state, WorkNotice& mode, const QString& filename)
{
    bool judged = false;
    try {
        return tellWork(state, mode, filename, judged);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, state.MainWindow, QStringLiteral("Fehler MessageUserWork"),
                               QStringLiteral("Fehler bei Nachricht 'In Bearbeitung'!"), caught);
        return judged;
    }
}

bool MessageUserReview(BrenvikState& state, const QString& filename)
{
    if (state.CheckInOutOn != 1)
        return false;
    QString& notice = state.DocumentUsersText;
    // Emptied before the queries, so that a work row or an early failure leaves no names from an
    // earlier file.
    notice.clear();
    try {
        if (!useRows(state.DbConnection, 1, filename).isEmpty())
            return false;
        for (const UseRow& row : useRows(state.DbConnection, 2, filename)) {
            if (isOwn(state, row, filename))
                continue;
            // The heading comes from the first row that is not the user's own; later rows add only
            // their holder lines.
            if (notice.isEmpty())
                notice = QStringLiteral("Doku-Bez:   ") + row.dokuBez + kCrLf + QStringLiteral("Rev-Bez:    ")
                         + row.revBez + kCrLf + QStringLiteral("Dateiname: ") + row.dateiname + kCrLf + row.path
                         + QStringLiteral("\r\n\r\nIst zur Durchsicht geöffnet.\r\n\r\n"
                                          "Benachrichtigen wenn Durchsicht beendet?\r\n");
            notice += kCrLf + holderLines(row) + kCrLf;
        }
        return !notice.isEmpty();
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, state.MainWindow, QStringLiteral("CheckInOut: In Benutzung"),
                               QStringLiteral("Fehler bei Nachricht 'In Durchsicht' für Bearbeitung!"), caught);
        // True if at least one viewer was collected before the failure.
        return !notice.isEmpty();
    }
}

}  // namespace workflow
