#pragma once
// The mail of a dispatch order: the checks before it, its cover letter and its
// attachments (the order's zip archive or the order folder's files, optionally the
// protocol), handed to the mail client's compose window. Nothing of the order changes.

#include "common/orders/Address.h"
#include "quandor/send/OrderFolderWalkers.h"

#include <QString>

#include <exception>
#include <functional>

namespace mail { class MailClient; }
namespace ui { class Ui; }

namespace send {

// The order and the mail page as the mail reads them; the window fills it for each mail.
struct OrderMailContext {
    ui::Ui& ui;
    mail::MailClient& client;  // the signed-on session
    bool orderChosen = false;  // the order overview stands on a row
    QString OrderName{};
    QString Orderfilename{};    // full path of the protocol
    QString OrderSendTypeOn{};  // the send medium, "E-Mail" expected
    QString OrderSendTypeIN{};  // the exchange format named in the letter
    QString shownAddress{};     // the recipient's address as the order detail shows it; empty for none
    QString shownFolder{};      // the order folder's name as the copy page shows it
    QString OrderDirectory{};  // the root the order's files are opened from
    QString OrderFolder{};
    bool ChZipFile = true;            // the zip archive instead of the folder's files
    qint64 shownArchiveSize = -1;     // the archive's size as the mail page showed it; -1 for none shown
    bool protocolAttached = false;    // OpTxtMail(1): the protocol as the last attachment
    orders::Address CurrentAddress{};
    orders::Signature SenderSignature{};
    bool SenderSignatureFound = false;
    QString UserName{};
    std::function<void(const QString& text)> showMessage{};  // Label(96)
    std::function<void(const std::exception& caught)> ShowErrorBox{};
    // Shows the one warning of a walk of the order folder that could not read folders;
    // without it the warning is a plain box.
    std::function<void(const orders::OrderFolderWarning& warning)> tellFolderWarning{};
};

// The cover letter: salutation, texts of the address row, send and CAD format, greeting,
// the sender's signature (else the user's name), ending in "Dateianlagen:" and eleven blanks.
QString OrderMailLetter(const OrderMailContext& context);

// ComposeOrderMail: checks that the chosen order can be mailed (each refusal a warning),
// fills slots from the order folder when its files are sent, and hands recipient,
// subject, letter and attachments to the client; a failure gives a warning and the error
// box. Never throws.
void ComposeOrderMail(OrderMailContext& context, MailAttachmentPaths& slots);

}  // namespace send
