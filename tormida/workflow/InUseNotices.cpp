/*
 * Tells the finder's user who has a file open, offers to watch it, and hands a document on to
 * another user through a dialog. Use rows are read anew on each call, and the outcome travels
 * through TormidaState: WatchListInWork, ReviewNoticeText and the Message fields that the forward
 * dialog works with. ForwardToUser joins the steps: it queries MessageUserWork without a notice,
 * lets NoticeForRecipient run the dialog, and registers the forward only once that is confirmed.
 * The two notices and NoticeForRecipient turn a standard exception into a reported failure and a
 * return value.
 */
#include "tormida/workflow/InUseNotices.h"

#include "common/startup/Failure.h"
#include "common/workflow/MessageRows.h"
#include "common/workflow/UseRows.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/Ui.h"
#include "tormida/mainwindow/FinderWorkflowContext.h"
#include "tormida/mainwindow/frmMessageForward.h"
#include "tormida/startup/TormidaState.h"

#include <QList>
#include <QTimer>

#include <exception>

namespace workflow {

namespace finderinusenotices {

const QString kCrLf = QStringLiteral("\r\n");
// The kinds of use rows, by which useRows picks the rows of a file.
constexpr int16_t kInWork = 1;
constexpr int16_t kInReviewFinder = 2;
// The kind whose comments are preloaded into the forward dialog; a forward itself is registered as
// 91.
constexpr int16_t kForwardedToUser = 90;

// Ends with an empty line, so callers append their sentence directly.
QString documentBlock(const UseRow& row)
{
    return QStringLiteral("Dokumentname:   ") + row.dokuBez + kCrLf + QStringLiteral("Revision:              ")
           + row.revBez + kCrLf + QStringLiteral("Dateiname:           ") + row.dateiname + kCrLf + row.path + kCrLf
           + kCrLf;
}

// User, computer and path must all be equal, case included. The same user on a second computer
// therefore counts as another holder.
bool isOwn(const TormidaState& state, const UseRow& row, const QString& path)
{
    return row.user == state.UserName && row.computer == state.ComputerName && row.path == path;
}

void warn(TormidaState& state, const QString& title, const QString& text)
{
    state.ui->message(ui::Box{title, text, ui::Icon::Warning, ui::Buttons::Ok, 0});
}

void tellVanished(TormidaState& state, const QString& what)
{
    warn(state, QStringLiteral("Kein Benutzer eingetragen"),
         QStringLiteral("Es konnte kein Benutzer ermittelt werde!\r\n\r\nMögliche Ursache:\r\n") + what);
}

// Yes to the watch question; false when every entry is taken (the notice ends there).
bool watch(TormidaState& state, int16_t& mode, const UseRow& row)
{
    // Without an interval nothing is put on the list. The result is still true, so the caller goes
    // on to clear the twins as it does after No.
    if (state.WriteDbInterval == 0) {
        warn(state, QStringLiteral("Keine Benachrichtigung möglich"),
             QStringLiteral("Zeitintervall = 0. Es erfogt keine Benachrichtigung!"));
        mode = notice::NotWatched;
        return true;
    }
    // An entry is free while its path, element 5, is empty. The list is not searched for the file,
    // so watching one file twice takes two entries.
    for (auto& entry : state.WatchListInWork) {
        if (!entry[5].isEmpty())
            continue;
        entry = {row.dokuBez, row.revBez, row.dateiname, row.user, row.computer, row.path, row.comment};
        mode = notice::Watched;
        return true;
    }
    // mode is left as it came in: a call made with Opening (0) still holds 0 afterwards, not
    // Watched or NotWatched.
    warn(state, QStringLiteral("Meldung bei Beendigung"), QStringLiteral("Es können nur 100 Meldungen gespeichert werden!"));
    return false;
}

bool tellWork(TormidaState& state, int16_t& mode, const QString& path, bool usersButtonEnabled, bool& found)
{
    const QList<UseRow> rows = useRows(state.DbConnection, kInWork, path);
    if (rows.isEmpty()) {
        // Without the button a missing row is an ordinary "not in use": no box, and mode stays
        // untouched.
        if (usersButtonEnabled) {
            tellVanished(state, QStringLiteral("Bearbeitung wurde in der Zwischenzeit beendet."));
            mode = notice::NotWatched;
        }
        return false;
    }
    // Set before any box or deletion, so that MessageUserWork can still answer true if a later
    // step throws.
    found = true;
    // A query leaves here, ahead of the question and ahead of the deletion of twins.
    if (mode == notice::QueryOnly)
        return true;
    // Only the first row's holder is named, and only that row can go onto the watch list, even
    // when several users have rows.
    const UseRow& first = rows.first();
    QString text = documentBlock(first);
    if (isOwn(state, first, path))
        text += QStringLiteral("Ist auf diesem System zur Bearbeitung geöffnet");
    else
        text += QStringLiteral("Ist zur Bearbeitung geöffnet") + kCrLf + kCrLf + holderLines(first);
    text += kCrLf + kCrLf
            + (mode == notice::Deleting ? QStringLiteral("Die Datei kann nicht gelöscht werden!")
                                        : QStringLiteral("Die Datei wird schreibgeschützt geöffnet!"))
            + kCrLf + kCrLf + QStringLiteral("Benachrichtigen wenn verfügbar?");
    state.ui->focus(state.MainWindow);
    switch (state.ui->message(
        ui::Box{QStringLiteral("In Bearbeitung"), text, ui::Icon::Question, ui::Buttons::YesNoCancel, 0})) {
    case ui::Answer::Yes:
        // With a full list the notice ends at once, and the twins stay where they are.
        if (!watch(state, mode, first))
            return true;
        break;
    case ui::Answer::No:
        mode = notice::NotWatched;
        break;
    // Any answer other than Yes and No counts as Cancel.
    default:
        mode = notice::Cancelled;
        break;
    }
    // Only exact twins go: another user's or computer's row stays.
    QList<UseRow> twins;
    // Only the twins collected here are wanted, not the remaining rows. From schulz/CAD-3,
    // schulz/CAD-3 and maier/CAD-5 the second schulz row is deleted and the other two stay.
    withoutTwins(rows, twins);
    deleteUseRows(state.DbConnection, twins);
    return true;
}

}  // namespace finderinusenotices

bool MessageUserWork(TormidaState& state, int16_t& mode, const QString& path, bool usersButtonEnabled)
{
    if (state.CheckInOutOn != 1)
        return false;
    bool found = false;
    try {
        return finderinusenotices::tellWork(state, mode, path, usersButtonEnabled, found);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, state.MainWindow, QString(), QStringLiteral("Fehler bei Nachricht 'In Bearbeitung'!"),
                               caught);
        return found;
    }
}

bool MessageUserReview(TormidaState& state, int16_t mode, const QString& path, bool usersButtonEnabled)
{
    using namespace finderinusenotices;
    if (state.CheckInOutOn != 1)
        return false;
    // A reference into the state: once cleared, each early return leaves the shared notice empty,
    // so no text of an earlier file lingers.
    QString& text = state.ReviewNoticeText;
    text.clear();
    try {
        // Work outranks review: a single in-work row, even the caller's own, ends the review
        // notice.
        if (!useRows(state.DbConnection, kInWork, path).isEmpty())
            return false;
        const QList<UseRow> rows = useRows(state.DbConnection, kInReviewFinder, path);
        if (rows.isEmpty()) {
            if (usersButtonEnabled)
                tellVanished(state, QStringLiteral("'In Durchsicht' wurde in der Zwischenzeit beendet."));
            return false;
        }
        QList<UseRow> counted;
        // With one review row of the caller and one of schulz, mode 0 counts only schulz; ListOwn
        // counts both.
        for (const UseRow& row : rows)
            if (mode == notice::ListOwn || !isOwn(state, row, path))
                counted.append(row);
        // Only the caller's own rows were found: false without a box, as the review has not ended.
        if (counted.isEmpty())
            return false;
        text = documentBlock(counted.first()) + QStringLiteral("Ist zur Durchsicht geöffnet.\r\n\r\n"
                                                               "Benachrichtigen wenn Durchsicht beendet?");
        // A query gets the text up to the question; the holder lines are added below for the other
        // modes.
        if (mode == notice::QueryOnly)
            return true;
        for (const UseRow& row : counted)
            text += kCrLf + holderLines(row) + kCrLf;
        return true;
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, state.MainWindow, QStringLiteral("CheckInOut: In Benutzung"),
                               QStringLiteral("Fehler bei Nachricht 'In Durchsicht' für Bearbeitung!"), caught);
        // The text is filled only after a counted row was found, so a failure while adding holders
        // still gives true.
        return !text.isEmpty();
    }
}

bool NoticeForRecipient(TormidaState& state, const QString& recipient)
{
    try {
        state.MessageTitle = QStringLiteral("Nachricht bereitgestellt") + state.WriteDbIntervalCaption;
        state.MessageText = QStringLiteral("Eine Nachricht wird bereitgestellt für Empfänger:\r\nAnwender: ") + recipient
                            + QStringLiteral("\r\nDatum:      ")
                            + runtime::Clock::now().toString(QStringLiteral("dd.MM.yy hh:mm:ss"));
        if (state.WriteDbInterval == 0)
            state.MessageText += QStringLiteral("\r\n\r\nZeitintervall = 0. Es erfolgt keine Benachrichtigung.");
        state.MessageComment = ReadComments(mainwindow::finderContext(state), finderinusenotices::kForwardedToUser,
                                            state.SelectedDocument.filename);
        // Reset just before the dialog, so a confirmation from an earlier one cannot count. The
        // flag alone decides the result; the return value of runModal is not used.
        state.MessageAccepted = false;
        finder::frmMessageForward dialog(state, state.MainWindow);
        state.ui->runModal(dialog);
        return state.MessageAccepted;
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, state.MainWindow, QStringLiteral("Fehler: Nachricht bereitgestellt"),
                               QStringLiteral("Fehler Info über bereitgestellte Nachricht"), caught);
        return false;
    }
}

void ForwardToUser(TormidaState& state, const QString& recipient, QTimer& timerWorkflow, QWidget* browserWindow)
{
    const SelectedDocumentRecord& selected = state.SelectedDocument;
    if (selected.filename.isEmpty())
        return;
    // mode is needed only because the call takes a reference; a query leaves it unchanged. With
    // false for the button, a file that nobody has in work brings no box.
    int16_t mode = notice::QueryOnly;
    if (MessageUserWork(state, mode, selected.filename, false)) {
        state.ui->focus(browserWindow);
        const QString question = QStringLiteral("Dokumentname:   ") + selected.DokuBez
                                 + QStringLiteral("\r\nRevision:              ") + selected.RevBez
                                 + QStringLiteral("\r\nDateiname:           ") + selected.Dateiname + QStringLiteral("\r\n")
                                 + selected.filename
                                 + QStringLiteral("\r\n\r\nIst zur Bearbeitung geöffnet\r\n\r\nMöchten Sie fortfahren?");
        if (!state.ui->askYesNo(QStringLiteral("In Bearbeitung"), question))
            return;
    }
    // The modal dialog runs an event loop of its own, in which the timer would otherwise go on
    // firing.
    timerWorkflow.stop();
    const bool confirmed = NoticeForRecipient(state, recipient);
    // Restarted whether or not the dialog was confirmed. An interval of 5000 means a tick every 5
    // seconds; with 0 the timer stays stopped.
    if (state.WriteDbInterval > 0)
        timerWorkflow.start(state.WriteDbInterval);
    if (confirmed)
        RegisterForwarding(mainwindow::finderContext(state), 91, selected.DokuBez, selected.RevBez, selected.Dateiname,
                           recipient, selected.filename);
}

}  // namespace workflow
