// The task's mail session with the desktop's mail client and the hand-over of the letter
// with its attachments.

#include "brenvik/mail/MailTask.h"

#include "common/orders/MailLetter.h"
#include "common/orders/MailSignOn.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/startup/ErrorBox.h"
#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
#include "platform/mail/MailClient.h"
#include "platform/mail/MailError.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QLineEdit>

namespace maildispatch {

namespace mail_session {

const QString kTitle = QStringLiteral("Versenden per E-Mail");

// The number of additional documents marked "Ja" to go along; the list is quiet meanwhile.
int markedAdditionalDocuments(BrenvikState& state)
{
    db::Recordset* rows = state.ZusDokuRecordset.get();
    // Covers both a list that was never opened and one without rows, so moveFirst always has a row
    // to go to.
    if (rows == nullptr || rows->recordCount() == 0)
        return 0;
    int marked = 0;
    // The loop moves the current row of the recordset that the list shares, hence the flag around
    // it. An exception in the loop skips the reset below; ComposeMail makes up for that in its
    // last handler.
    state.ZusDokuListBusy = true;
    for (rows->moveFirst(); !rows->eof(); rows->moveNext())
        if (rows->field(QStringLiteral("SendWithOrder")).textOrEmpty() == QStringLiteral("Ja"))
            ++marked;
    state.ZusDokuListBusy = false;
    return marked;
}

}  // namespace mail_session

// Panel 1 of the mail task's bar is the store of the status: status() reads back whatever was
// written there last, including text set directly on the bar.
void MailTask::setStatus(const QString& text)
{
    workbench_.StatBarSendto[0]->setPanelText(1, text);
}

QString MailTask::status() const
{
    return workbench_.StatBarSendto[0]->panelText(1);
}

bool MailTask::MapiLogon()
{
    // An open session is kept, so the call can be repeated before each send; the status then shows
    // the same ID again.
    if (client_->signedOn()) {
        setStatus(QStringLiteral("E-Mail wird geöffnet mit der ID = ") + QString::number(client_->sessionId()));
        return true;
    }
    const QString step = QStringLiteral("Anmeldeidentifikation mit Signon-Methode");
    try {
        const int id = client_->signOn();
        setStatus(QStringLiteral("ID = ") + QString::number(id));
        return true;
    } catch (const mail::Error& error) {
        state_.ui->focus(&workbench_);
        // A logon failure is told in one box holding both the step and the cause. Other errors
        // take two boxes, a general one and then the error box with the details.
        if (error.number() == mail::kLogonFailure) {
            state_.ui->message({mail_session::kTitle, orders::SignOnCancelledText(error.description(), step),
                                ui::Icon::Warning});
            return false;
        }
        state_.ui->message({mail_session::kTitle, QStringLiteral("Fehler beim Anmelden!"), ui::Icon::Warning});
        startup::ShowErrorBox(*state_.ui, error);
        return false;
    }
}

// Does not ask whether a session is open; the status returns to its start in either case.
void MailTask::MapiLogoff()
{
    client_->signOff();
    setStatus(QStringLiteral("Versandangaben"));
}

bool MailTask::ComposeMail(const QList<mail::Attachment>& attachments, const QString& formatWord)
{
    // The letter is told about the first attachment alone, the document or its archive. The test
    // for an empty list is needed because first() must not be called on one.
    const QString attachmentPath = attachments.isEmpty() ? QString() : attachments.first().path;
    try {
        setStatus(QStringLiteral("Anschreiben zum E-Mail wird erstellt!"));
        mail::Message message;
        message.subject = workbench_.TxtDateiName->text();
        // The format word has to match exactly; "Welle.dft" then becomes "Welle.dft mit Modell(e)"
        // in the subject.
        if (formatWord == QStringLiteral("Solid Edge mit Modell"))
            message.subject += QStringLiteral(" mit Modell(e)");
        // Everything the letter needs is gathered here. With ChZusDoku[0] unticked the number of
        // additional documents is 0 and their list is not walked at all.
        orders::LetterInput letter{state_.CurrentAddress, state_.SenderSignature, state_.SenderSignatureFound,
                           state_.UserName,       attachmentPath,         formatWord,
                           workbench_.ChZusDoku[0]->isChecked() ? mail_session::markedAdditionalDocuments(state_) : 0};
        message.body = orders::MailLetter(letter);
        setStatus(QStringLiteral("Dateianlagen zum E-Mail werden hinzugefügt..."));
        message.attachments = attachments;
        // Starts at 1 because entry 0 is the document itself; the loop just reports names, the
        // attachments were all taken over above.
        for (qsizetype i = 1; i < attachments.size(); ++i)
            setStatus(QStringLiteral("Dateianlage ") + attachments.at(i).path);
        // Taken over unchecked: an empty address comes back from compose as an invalid recipient.
        message.recipient = state_.CurrentAddress.EMail;
        setStatus(QStringLiteral("E-Mail-Versand wird angezeigt."));
        // Failure is reported by exception, so reaching the next line means the mail was handed
        // over.
        client_->compose(message);
        return true;
    } catch (const mail::Error& error) {
        state_.ui->focus(&workbench_);
        if (error.number() == mail::kInvalidRecipient) {
            state_.ui->message({mail_session::kTitle,
                                QStringLiteral("Fehler beim Erstellen der E-Mail!\r\n\r\nUngültiger Empfänger."),
                                ui::Icon::Warning});
            // The status goes back to its start for an invalid recipient; with the other errors it
            // stays at the step that was reached.
            setStatus(QStringLiteral("Versandangaben"));
            return false;
        }
        state_.ui->message({mail_session::kTitle, QStringLiteral("Fehler beim Zusammenstellen der Nachricht!"),
                            ui::Icon::Warning});
        startup::ShowErrorBox(*state_.ui, error);
        return false;
    } catch (const std::exception& caught) {
        // The walk through the additional documents may have been broken off with the flag still
        // set, which would leave their list quiet for good.
        state_.ZusDokuListBusy = false;
        startup::reportFailure(*state_.ui, &workbench_, mail_session::kTitle,
                               QStringLiteral("Fehler beim Zusammenstellen der Nachricht!"), caught);
        return false;
    }
}

}  // namespace maildispatch
