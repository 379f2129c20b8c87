/*
 * Composes the three notices shown before a workflow message is written and asks the sender to
 * confirm them. Each public function supplies its wording as a Variant, the addressee and a stamp,
 * and showNotice does the common work. Data passes to and from the modal dialog through
 * BrenvikState: title, text and comment go in, MessageConfirmed comes back. The notice to a
 * recipient first replaces MessageComment with the thread of earlier forwardings, while the other
 * two leave the comment as the caller set it.
 */
#include "brenvik/workflow/CommentNotices.h"

#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workflow/CreatorWorkflow.h"
#include "brenvik/workflow/frmMessageForward.h"
#include "common/startup/Failure.h"
#include "common/workflow/MessageRows.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/Ui.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace workflow {

namespace {

// Shared by the notices to reviewer and editor; the interval text is appended when the notice is
// shown.
const QString kPreparedTitle = QStringLiteral("Nachricht wird nach dem Schließen des Dokuments bereitgestellt");

// The wording in which the notices differ. The labels end in their own spaces because the name or
// date is appended directly, and failure is the text for the error box.
struct Variant {
    QString title;
    QString firstLine;
    QString nameLabel;
    QString dateLabel;
    QString failure;
};

// The stamp of the reviewer's answer by the status option chosen on the workbench.
QString answerStamp(const BrenvikState& state)
{
    // Without a workbench no option counts as chosen, so the stamp is then "Abgelehnt".
    const auto chosen = [&](size_t option) {
        return state.Workbench && state.Workbench->OpStatusBestand[option]->isChecked();
    };
    if (chosen(3))
        return QStringLiteral("Freigegeben");
    if (chosen(4))
        return QStringLiteral("Festgeschrieben");
    if (chosen(5))
        return QStringLiteral("Ungültig");
    // Options 0 to 2 end here too, as does a group with nothing checked.
    return QStringLiteral("Abgelehnt");
}

// Fills the dialog's texts, shows it with the stamp (none for an empty stamp) and
// returns the confirmation.
bool showNotice(BrenvikState& state, const Variant& variant, const QString& addressee, const QString& stamp)
{
    try {
        // WriteDbIntervalText brings its own leading space, as in " (Zeitintervall = 2,0 Sek.)".
        state.MessageTitle = variant.title + state.WriteDbIntervalText;
        state.MessageText = variant.firstLine + QStringLiteral("\r\n") + variant.nameLabel + addressee
                            + QStringLiteral("\r\n") + variant.dateLabel
                            + runtime::dateTimeText(runtime::Clock::now());
        if (state.WriteDbInterval == 0)
            state.MessageText += QStringLiteral("\r\n\r\nZeitintervall = 0. Es erfolgt keine Benachrichtigung.");
        // Cleared before each dialog, so that a confirmation left from an earlier notice cannot be
        // returned for this one.
        state.MessageConfirmed = false;
        frmMessageForward dialog(state, state.MainWindow);
        // The stamp is the caption of the button inside this frame, so an empty stamp hides the
        // whole frame.
        dialog.FrmStempel->setVisible(!stamp.isEmpty());
        if (!stamp.isEmpty())
            dialog.CmStempel->setText(stamp);
        state.ui->runModal(dialog);
        return state.MessageConfirmed;
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, state.MainWindow, QStringLiteral("Fehler: Nachricht bereitgestellt"),
                               variant.failure, caught);
        // A notice that failed counts as not confirmed.
        return false;
    }
}

}  // namespace

bool NoticeForReviewer(BrenvikState& state, const QString& reviewer)
{
    const Variant variant{kPreparedTitle,
                          QStringLiteral("Eine Nachricht wird nach dem Schließen des Dokuments für den Prüfer "
                                         "bereitgestellt."),
                          QStringLiteral("Prüfer:  "), QStringLiteral("Datum:  "),
                          QStringLiteral("Fehler Info über bereitgestellte Nachricht für Prüfer")};
    return showNotice(state, variant, reviewer, QStringLiteral("Zur Prüfung"));
}

bool NoticeForEditor(BrenvikState& state, const QString& editor)
{
    const Variant variant{kPreparedTitle,
                          QStringLiteral("Eine Nachricht wird nach dem Schließen des Dokuments für den Bearbeiter "
                                         "bereitgestellt."),
                          QStringLiteral("Bearbeiter: "), QStringLiteral("Datum:        "),
                          QStringLiteral("Fehler Info über bereitgestellte Nachricht für Bearbeiter")};
    // The stamp is worked out before the dialog opens, from the option checked at that moment.
    return showNotice(state, variant, editor, answerStamp(state));
}

bool NoticeForRecipient(BrenvikState& state, const QString& recipient)
{
    const Variant variant{QStringLiteral("Nachricht nach dem Schließen des Dokuments bereitgestellt"),
                          QStringLiteral("Eine Nachricht wird nach dem Schließen des Dokuments für den Empfänger "
                                         "bereitgestellt für:"),
                          QStringLiteral("Anwender: "), QStringLiteral("Datum:      "),
                          QStringLiteral("Fehler Info über bereitgestellte Nachricht")};
    // The workbench's file field takes precedence; the path in the state serves when no workbench
    // is open.
    const QString path = state.Workbench ? state.Workbench->Txtfilename->text() : state.CurrentDocument.filename;
    // Whatever comment the state held is overwritten here, so the dialog continues the thread of
    // this file and not that of an earlier message.
    state.MessageComment = ReadComments(creatorContext(state), kind::ForwardPrepared, path);
    return showNotice(state, variant, recipient, QString());
}

}  // namespace workflow
