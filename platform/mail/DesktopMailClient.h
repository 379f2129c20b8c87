#pragma once
// The desktop's mail client through a mail program taking `xdg-email`'s arguments, run
// without a shell. The program is `xdg-email` unless $KELVANA_MAIL_PROGRAM names another;
// for `xdg-email` the sign-on also asks `xdg-mime` for a handler of "mailto:" links.

#include "platform/mail/MailClient.h"

#include <chrono>

namespace mail {

class DesktopMailClient : public MailClient {
public:
    // A client running program; a hand-over still running after wait holds the client's
    // window open and counts as handed over.
    explicit DesktopMailClient(QString program = defaultProgram(),
                               std::chrono::milliseconds wait = std::chrono::seconds(10));

    // $KELVANA_MAIL_PROGRAM when set, else "xdg-email".
    static QString defaultProgram();

protected:
    QString missingClient() const override;
    QString handOver(const QStringList& arguments, std::shared_ptr<const AttachmentCopies> copies) override;

private:
    QString program_;
    std::chrono::milliseconds wait_;
};

}  // namespace mail
