#pragma once
// A mail client for tests: it records the argument list of every hand-over, and can play
// a desktop without a mail client or a client that refuses the message.

#include "platform/mail/MailClient.h"

#include <QList>

namespace mail {

class RecordingMailClient : public MailClient {
public:
    // Whether the desktop offers a mail client (at first it does).
    void setClientPresent(bool present) { clientPresent_ = present; }
    // The reason the client refuses every further message; empty (at first) to take them.
    void setRefusal(const QString& reason) { refusal_ = reason; }
    // The argument lists of the messages handed over, in order.
    const QList<QStringList>& handedOver() const { return handedOver_; }

protected:
    QString missingClient() const override;
    QString handOver(const QStringList& arguments) override;

private:
    bool clientPresent_ = true;
    QString refusal_;
    QList<QStringList> handedOver_;
};

}  // namespace mail
