// The mail page "Senden" of frmKVinout's copy-and-send pages: the order folder and the
// attachments the order mail would carry, the mail session signed on and off through
// its toolbar, and the order mail composed by CmCreateEmail.

#include "quandor/shell/frmKVinout.h"

#include "common/orders/MailSignOn.h"
#include "common/records/PathParts.h"
#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
#include "platform/mail/MailClient.h"
#include "platform/mail/MailError.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"
#include "quandor/orderoverview/OrderOverview.h"
#include "quandor/send/MailPage.h"
#include "quandor/send/OrderMail.h"
#include "quandor/shell/ErrorBoxes.h"
#include "quandor/shell/QuandorState.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace kvinout_mail_page {

// The position is the toolbar index minus one, so button 1 yields "LogOn" and button 2 "logOff".
// tbrMail_ButtonClick compares case-sensitively, so the different capitals of the two keys matter.
const std::array<QString, 2> kMailKeys{QStringLiteral("LogOn"), QStringLiteral("logOff")};
constexpr int kLogOnButton = 1;
constexpr int kLogOffButton = 2;

}  // namespace kvinout_mail_page

// Wires the page's controls and hands set-up and sign-off to the rest of the window through hooks,
// so both can be started from outside the page's own controls.
void frmKVinout::connectMailHandlers()
{
    hooks.MailPageSetup = [this] { MailPageSetup(); };
    hooks.MapiLogoff = [this] { MapiLogoff(); };
    // Button indexes start at 1, hence the subtraction. An index outside 1 and 2 makes at() throw
    // instead of reading past the array.
    connect(tbrMail, &ui::ToolBar::buttonClicked, this,
            [this](int index) { tbrMail_ButtonClick(kvinout_mail_page::kMailKeys.at(size_t(index - 1))); });
    connect(ChZipFile, &QCheckBox::toggled, this, &frmKVinout::showMailAttachmentCount);
    for (QRadioButton* option : OpTxtMail)
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            // Changing the choice emits toggled for the option going off as well as for the one
            // going on. Reacting to the latter alone gives one recount per change.
            if (on)
                showMailAttachmentCount();
        });
    ui::connectCommand(*CmCreateEmail, *this, [this] { CmCreateEmail_Click(); });
}

// Brings the page up to date with the chosen order. The three attachment counts are refreshed
// before showMailAttachmentCount adds them up, and the sign-on comes last so that its session text
// replaces the checking text. When a session already exists, MapiLogon returns early and the
// checking text stays.
void frmKVinout::MailPageSetup()
{
    Label[96]->setText(QStringLiteral("Dateianlagen werden geprüft"));
    FrmMailSendto->setTitle(FrmNameCopy->title());
    Label[94]->setText(Label[99]->text());
    Label[94]->setStyleSheet(Label[99]->styleSheet());
    // The order folder lies beside the protocol file: ".../user1/A.txt" with the caption "A" gives
    // ".../user1/A". An empty caption gives an empty path, which CmCreateEmail_Click later passes
    // on.
    order.OrderFolder = Label[94]->text().isEmpty()
                            ? QString()
                            : QString(records::PathOfFile(order.SelectedOrderFile) + QLatin1Char('/') + Label[94]->text());
    ZipAttachmentCount = 0;
    FolderAttachmentCount = 0;
    OrderTextAttachmentCount = 0;
    const QFileInfo archive(ZipFilePath);
    // -1 means that there is no archive. An archive of 0 bytes still counts as present, because
    // the test below is for zero or more.
    ShownZipSize = !ZipFilePath.isEmpty() && archive.isFile() ? archive.size() : -1;
    if (ShownZipSize >= 0)
        ZipAttachmentCount = 1;
    ChZipFile->setText(send::ZipChoiceCaption(ShownZipSize));
    bool unread = false;
    FolderAttachmentCount = countOrderFolderFiles(send::OpenOrderFolder(state_.OrderDirectory, order.OrderFolder), unread);
    LblCountFolder[2]->setText(QString::number(FolderAttachmentCount));
    // The protocol counts as an attachment only while it exists as a file on disk.
    if (QFileInfo(order.SelectedOrderFile).isFile())
        OrderTextAttachmentCount = 1;
    showMailAttachmentCount();
    MapiLogon();
}

// Works from the counts of the last MailPageSetup and the present choices, without looking at the
// disk. With an archive, three folder files and a protocol, the archive choice plus OpTxtMail[1]
// gives 2; without the archive choice it gives 4.
void frmKVinout::showMailAttachmentCount()
{
    const send::MailAttachmentCounts counts{ZipAttachmentCount, FolderAttachmentCount, OrderTextAttachmentCount};
    LblCountFolder[3]->setText(
        QString::number(send::MailAttachmentCount(counts, ChZipFile->isChecked(), OpTxtMail[1]->isChecked())));
}

void frmKVinout::tbrMail_ButtonClick(const QString& key)
{
    // Exceptions must end here, since this runs from a Qt signal and must not throw through the
    // event loop. A failing signOn is already reported inside MapiLogon.
    try {
        if (key == QLatin1String("LogOn"))
            MapiLogon();
        else if (key == QLatin1String("logOff"))
            MapiLogoff();
    } catch (const std::exception& caught) {
        state_.ui->inform(QStringLiteral("Versenden"), QStringLiteral("Fehler beim An- oder Abmelden vom E-Mail!"),
                          ui::Icon::Warning);
        shell::ShowErrorBox(state_, shell::ErrorBoxOwner::Window, startup::errorOf(caught, state_.ui->programName()));
    }
}

// Inverts both buttons relative to their present state. The pair therefore has to start out
// opposite, and a call has to go with one change of the session.
void frmKVinout::ToggleMailButtons()
{
    using namespace kvinout_mail_page;
    for (int button : {kLogOnButton, kLogOffButton})
        tbrMail->setButtonEnabled(button, !tbrMail->buttonEnabled(button));
}

// Returns true only when this call opened a session. False covers both a failed sign-on and a
// session that was already open, so it does not by itself mean an error.
bool frmKVinout::MapiLogon()
{
    mail::MailClient& client = *state_.mailClient;
    if (client.signedOn())
        return false;
    try {
        // Text and buttons change only after signOn has returned. If it throws, the toolbar still
        // offers the sign-on and the create button is left as it was.
        const int session = client.signOn();
        Label[96]->setText(QStringLiteral("Anmeldung-ID = ") + QString::number(session));
        ToggleMailButtons();
        CmCreateEmail->setEnabled(true);
        return true;
    } catch (const std::exception& caught) {
        const runtime::Error error = startup::errorOf(caught, state_.ui->programName());
        state_.ui->focus(this);
        // Cancelled sign-ons and invalid sessions get a message of their own; other errors get a
        // general message followed by the error box with the details.
        if (error.number() == mail::kLogonFailure || error.number() == mail::kInvalidSession) {
            // A failed sign-on names its cause (no mail program found) below the message.
            state_.ui->inform(QStringLiteral("Versenden Auftrag per E-Mail"),
                              error.number() == mail::kLogonFailure
                                  ? orders::SignOnCancelledText(error.description())
                                  : QStringLiteral("Ungültige Sitzung!"),
                              ui::Icon::Warning);
        } else {
            state_.ui->inform(QStringLiteral("Versenden"), QStringLiteral("Fehler beim Anmelden!"), ui::Icon::Warning);
            shell::ShowErrorBox(state_, shell::ErrorBoxOwner::Window, error);
        }
        return false;
    }
}

void frmKVinout::MapiLogoff()
{
    // Signing off comes first, so an exception leaves label and buttons unchanged and reaches the
    // caller.
    state_.mailClient->signOff();
    Label[96]->setText(QStringLiteral("Keine Anmeldung."));
    CmCreateEmail->setEnabled(false);
    ToggleMailButtons();
}

// Collects what the window knows about the order into one context and leaves composing and handing
// over to ComposeOrderMail.
void frmKVinout::CmCreateEmail_Click()
{
    send::OrderMailContext context{*state_.ui, *state_.mailClient};
    // A missing recordset or a position before the first or after the last row means that no order
    // is chosen. The fields are then not read and the order texts keep their defaults.
    context.orderChosen = rsOrders && !rsOrders->bof() && !rsOrders->eof();
    if (context.orderChosen) {
        db::Recordset& row = *rsOrders;
        context.OrderName = row[orderoverview::kOrderName].textOrEmpty();
        context.Orderfilename = row[orderoverview::kOrderfilename].textOrEmpty();
        context.OrderSendTypeOn = row[orderoverview::kOrderSendTypeOn].textOrEmpty();
        context.OrderSendTypeIN = row[orderoverview::kOrderSendTypeIN].textOrEmpty();
    }
    context.shownAddress = LblAdress[8]->text();
    context.shownFolder = Label[99]->text();
    context.OrderDirectory = state_.OrderDirectory;
    context.OrderFolder = order.OrderFolder;
    context.ChZipFile = ChZipFile->isChecked();
    // This is the size MailPageSetup found, not a fresh reading, so it matches the caption the
    // user sees on ChZipFile.
    context.shownArchiveSize = ShownZipSize;
    context.protocolAttached = OpTxtMail[1]->isChecked();
    context.CurrentAddress = order.CurrentAddress;
    context.SenderSignature = order.SenderSignature;
    context.SenderSignatureFound = order.SignatureFound;
    context.UserName = state_.UserName;
    context.showMessage = [this](const QString& text) {
        // repaint draws the text immediately, so progress is visible while ComposeOrderMail is
        // still running; a plain setText would wait for the event loop.
        Label[96]->setText(text);
        Label[96]->repaint();
    };
    context.ShowErrorBox = [this](const std::exception& caught) {
        shell::ShowErrorBox(state_, shell::ErrorBoxOwner::Window, startup::errorOf(caught, state_.ui->programName()));
    };
    context.tellFolderWarning = [this](const orders::OrderFolderWarning& warning) { tellFolderWarning(warning); };
    send::ComposeOrderMail(context, MailAttachmentPaths);
}
