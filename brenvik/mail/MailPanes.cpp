// The recipient, send-type and address panes of the task "Versenden" and of the plot
// page, and the toolbar button "Verlassen" of both.

#include "brenvik/mail/MailTask.h"

#include "brenvik/orderfiles/BrenvikOrderContext.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/orders/AddressTable.h"
#include "common/startup/Failure.h"
#include "platform/runtime/Error.h"
#include "platform/ui/ComboChoice.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace maildispatch {

namespace mail_panes {

// Stands in the first line of a pane when the address was not found.
const QString kNoAddress = QStringLiteral("Keine Adresszuordnung");
// The subscript error a send type without a transport part ends in.
constexpr int kSubscriptOutOfRange = 9;

// Lines 1 to 5 of an address pane for the address, or "Keine Adresszuordnung" alone.
void fillAddressPane(const std::array<QLabel*, 5>& lines, const orders::Address* address)
{
    // The other four lines are emptied, or parts of the address shown before would remain. The
    // last one matters beyond display: ShowMailAddressInfo reads an empty e-mail line as a missing
    // mail address.
    if (address == nullptr) {
        lines[0]->setText(kNoAddress);
        for (size_t i = 1; i < lines.size(); ++i)
            lines[i]->clear();
        return;
    }
    // Salutation, first name and surname are joined by single spaces; the department follows only
    // when there is one.
    QString name = address->AnredeAdresse + u' ' + address->Vorname + u' ' + address->Nachname;
    if (!address->Abteilung.isEmpty())
        name += QStringLiteral(" Abt. ") + address->Abteilung;
    lines[0]->setText(address->Firma);
    lines[1]->setText(name);
    lines[2]->setText(address->Strasse);
    lines[3]->setText(address->StrPlz + u' ' + address->Ort);
    lines[4]->setText(address->EMail);
}

}  // namespace mail_panes

// Asks for isHidden() and not isVisible(): it tells whether the frame itself was hidden, even
// while the window around it is not on screen.
bool MailTask::emailMode() const
{
    return !workbench_.FrmArray[17]->isHidden();
}

// Index 0 is the list of the mail pane, any other index is treated as the plot page's. A click on
// the list's button only is ignored, as no entry has been chosen by it.
void MailTask::CBPlotSendTo_Click(int index, int area)
{
    if (area == ui::ComboButton)
        return;
    try {
        QComboBox* list = workbench_.CBPlotSendTo[static_cast<size_t>(index)];
        const QString text = list->currentText();
        if (text.isEmpty()) {
            list->setCurrentIndex(-1);
            return;
        }
        if (index == 0) {
            // Must come before the send types: in e-mail mode it enables or disables CBSendType by
            // whether the address has an e-mail, and the lines below depend on that. It reports
            // its own failures, so the code here goes on after one.
            ShowMailAddressInfo(text);
            workbench_.LblKopfOrders[1]->setText(QStringLiteral("  ") + text);
            // The send type chosen for the previous recipient must not stay selected for the new
            // one.
            workbench_.CBSendType->setCurrentIndex(-1);
            if (workbench_.CBSendType->isEnabled())
                workbench_.FillSendTypes(text);
        } else {
            ShowPlotDispatchAddressInfo(text);
        }
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, &workbench_, QStringLiteral("Versandauftrag"),
                               QStringLiteral("Fehler beim Erstellen der Namen für 'Versandauftrag'!"), caught);
    }
}

// Looks the recipient up, fills the mail pane and then decides what can be operated next. In
// e-mail mode that is the send type list, otherwise the order button.
void MailTask::ShowMailAddressInfo(const QString& kennung)
{
    FormDozezazAZ& w = workbench_;
    try {
        orders::OrderContext context = orderfiles::orderContext(state_);
        const bool found = orders::GetAdressdaten(context, kennung, state_.CurrentAddress);
        // The label numbers do not follow the line order: the fifth line, the e-mail address, is
        // LblAdress[8], which is read again below.
        mail_panes::fillAddressPane({w.LblAdress[0], w.LblAdress[2], w.LblAdress[3], w.LblAdress[4], w.LblAdress[8]},
                                    found ? &state_.CurrentAddress : nullptr);
        state_.SenderSignatureFound = orders::GetSignatur(context, state_.SenderSignature);
        // This label shows the send type, written by CBSendType_Click; it belongs to the recipient
        // shown before.
        w.LblAdress[10]->clear();
        if (emailMode()) {
            const bool hasAddress = !w.LblAdress[8]->text().isEmpty();
            if (!hasAddress)
                state_.ui->message({QStringLiteral("Versenden per E-Mail"),
                                    QStringLiteral("Die E-Mail-Adresse fehlt!\r\n\r\n"
                                                   "An dieser Stelle wird nur der Versand per E-Mail unterstützt."),
                                    ui::Icon::Warning});
            // Without an e-mail address the list is locked after the warning, and the caller then
            // does not fill it.
            w.CBSendType->setEnabled(hasAddress);
        } else if (!w.CmSendOrder->isHidden()) {
            w.CmSendOrder->setEnabled(true);
            w.CmSendOrder->setFocus();
        }
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, &w, QStringLiteral("Versenden per E-Mail"),
                               QStringLiteral("Fehler beim Bearbeiten der Adressinformationen!"), caught);
    }
}

// Works like ShowMailAddressInfo for the plot page and writes to the same CurrentAddress, so the
// address in the state is that of the last lookup on either pane. The button is enabled even when
// no address was found.
void MailTask::ShowPlotDispatchAddressInfo(const QString& kennung)
{
    FormDozezazAZ& w = workbench_;
    try {
        orders::OrderContext context = orderfiles::orderContext(state_);
        const bool found = orders::GetAdressdaten(context, kennung, state_.CurrentAddress);
        mail_panes::fillAddressPane({w.LblAdress[6], w.LblAdress[7], w.LblAdress[9], w.LblAdress[11], w.LblAdress[5]},
                                    found ? &state_.CurrentAddress : nullptr);
        w.CmPlotSendTo->setEnabled(true);
        w.CmPlotSendTo->setFocus();
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, &w, QStringLiteral("Plot-Versandauftrag"),
                               QStringLiteral("Fehler beim Bearbeiten der Adressinformationen für Plot-Versandauftrag!"),
                               caught);
    }
}

// Takes a send type written as two parts with a slash. In e-mail mode the second part must be
// E-Mail in whatever case, or the user is asked; outside it the text is accepted as it is.
void MailTask::CBSendType_Click(int area)
{
    if (area == ui::ComboButton)
        return;
    FormDozezazAZ& w = workbench_;
    try {
        const QString text = w.CBSendType->currentText();
        if (text.isEmpty()) {
            w.CBSendType->setCurrentIndex(-1);
            return;
        }
        const QStringList parts = text.split(u'/');
        // The raw choice is shown and painted at once, so that it can be read while the question
        // below is open. It also stays there when the user declines or an error is raised.
        w.LblAdress[10]->setText(u' ' + text);
        w.LblAdress[10]->repaint();
        QString displayed = text;
        if (emailMode()) {
            // A text without a slash gives one part only. The error is raised here, before the
            // second part is read, and ends in the report below.
            if (parts.size() < 2)
                throw runtime::Error(mail_panes::kSubscriptOutOfRange, state_.ui->programName(),
                                     QStringLiteral("Index außerhalb des gültigen Bereichs"));
            if (parts.at(1).toUpper() != QStringLiteral("E-MAIL")) {
                state_.ui->focus(&w);
                const ui::Answer answer = state_.ui->message(
                    {QStringLiteral("Dokument per E-Mail versenden?"),
                     QStringLiteral("Die Versandart ist nicht 'E-Mail'!\r\n\r\n"
                                    "An dieser Stelle wird nur der Versand per E-Mail unterstützt.\r\n\r\n"
                                    "Soll das Dokument per E-Mail verschickt werden?"),
                     ui::Icon::Question, ui::Buttons::YesNo});
                // Declining disables sending, which an earlier choice may have enabled.
                if (answer != ui::Answer::Yes) {
                    w.CmSendMail->setEnabled(false);
                    return;
                }
            }
            // The transport part is replaced in the display: "Papier/Post" confirmed with Yes and
            // "Papier/e-mail" both become "Papier/E-Mail".
            displayed = parts.at(0) + QStringLiteral("/E-Mail");
            w.CmSendMail->setEnabled(true);
            w.CmSendMail->setFocus();
        } else {
            w.CmSendOrder->setEnabled(true);
            w.CmSendOrder->setFocus();
        }
        w.LblAdress[10]->setText(u' ' + displayed);
        w.LblAdress[10]->repaint();
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, &w, QStringLiteral("Dokument per E-Mail versenden"),
                               QStringLiteral("Fehler beim Bearbeiten der Versandart!"), caught);
    }
}

// Serves the toolbars of both pages and tells the button by its caption, so a changed caption
// would stop it from leaving. It releases the task button, hides the menu and returns to the
// document's information frame.
void MailTask::TlbarSendto_ButtonClick(int index, int button)
{
    FormDozezazAZ& w = workbench_;
    if (w.TlbarSendto[static_cast<size_t>(index)]->caption(button) != QStringLiteral("Verlassen"))
        return;
    // The plot page's offline option is cleared without its check for an open drawing.
    state_.SilentPlotModeReset = true;
    w.ChPlotDirect->setChecked(false);
    // Dropped directly after the call: setChecked() emits its signals before it returns, and a
    // later click by the user must not count as silent.
    state_.SilentPlotModeReset = false;
    w.ToolbarBestandTop->setValue(5, false);
    w.FrmArray[19]->hide();
    // Only the mail page, index 0, ends the mail session here.
    if (index == 0)
        MapiLogoff();
    w.ShowTaskFrame(QStringLiteral("InfoBestand"));
    w.ToolbarBestandTop->setStyle(5, ui::ButtonStyle::DropDown);
}

}  // namespace maildispatch
