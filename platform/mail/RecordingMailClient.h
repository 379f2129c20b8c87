#pragma once
// A mail client for tests: it records the argument list of every hand-over (each
// attachment by the file name of its copy) and the copies' bytes, and can play a desktop
// without a mail client or a client that refuses the message.

#include "platform/mail/MailClient.h"

#include <QByteArray>
#include <QList>

#include <functional>

namespace mail {

class RecordingMailClient : public MailClient {
public:
    // Whether the desktop offers a mail client (at first it does).
    void setClientPresent(bool present) { clientPresent_ = present; }
    // The reason the client refuses every further message; empty (at first) to take them.
    void setRefusal(const QString& reason) { refusal_ = reason; }
    // Runs during each later hand-over, after it is recorded (a user's click meanwhile).
    void setDuringHandOver(std::function<void()> during) { duringHandOver_ = std::move(during); }
    // The argument lists of the messages handed over, in order, "--attach" followed by the copy's file name.
    const QList<QStringList>& handedOver() const { return handedOver_; }
    // The bytes of each message's attachments as handed over, in order.
    const QList<QList<QByteArray>>& attachedBytes() const { return attachedBytes_; }

protected:
    QString missingClient() const override;
    QString handOver(const QStringList& arguments, std::shared_ptr<const AttachmentCopies> copies) override;

private:
    bool clientPresent_ = true;
    QString refusal_;
    QList<QStringList> handedOver_;
    QList<QList<QByteArray>> attachedBytes_;
    std::function<void()> duringHandOver_;
};

}  // namespace mail
